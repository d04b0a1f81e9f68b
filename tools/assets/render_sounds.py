"""Renders the recipes in sound/ into Ogg Vorbis files. docs/sound.md describes the sources."""

import argparse
import importlib
import subprocess
import sys
from functools import cache, partial
from pathlib import Path

import outputs


@cache
def recipes(sources):
    """Every recipe, by the path of its file. A worker process may have to load them anew."""
    sys.path.insert(0, str(sources))
    for file in sorted(sources.glob("recipes/*.py")):
        importlib.import_module(f"recipes.{file.stem}")
    return importlib.import_module("kit.catalogue").RECIPES


def render(sources, path, target):
    recipe = recipes(sources)[path]
    sound = recipe.render()
    rate = importlib.import_module("kit.synth").RATE
    # The encoder does not know that a loop's ends meet: they only do if next to nothing is lost.
    quality = 10 if recipe.loop else 4
    # -R fixes the stream's serial number, which would otherwise differ from run to run.
    options = f"-R -t f32 -r {rate} -c {sound.ndim} - -C {quality}".split()
    command = ["sox", *options, "--comment", "", target]
    samples = sound.astype("float32").tobytes()
    result = subprocess.run(command, input=samples, capture_output=True, check=False)
    if result.returncode != 0:
        raise ValueError(result.stderr.decode().strip())


def jobs(sources):
    """A sound is stale when its own file of recipes, the kit or this renderer has changed."""
    kit = [Path(__file__), *sorted(sources.glob("kit/*.py"))]
    shared = b"".join(file.read_bytes() for file in kit)
    # The longest go first, so that no core is left working alone at the end.
    for path, recipe in sorted(recipes(sources).items(), key=lambda item: -(item[1].loop or 0)):
        own = Path(sys.modules[recipe.module].__file__).read_bytes()
        yield outputs.Job(path, shared + own, partial(render, sources, path))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("sound", type=Path, help="the folder of sources")
    parser.add_argument("assets", type=Path, help="the folder to render into")
    arguments = parser.parse_args()
    outputs.update(arguments.assets, "sounds", list(jobs(arguments.sound.resolve())))


if __name__ == "__main__":
    main()
