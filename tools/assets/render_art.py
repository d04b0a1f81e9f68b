"""Renders art/ into PNG files at 1x and, as "-hd", at 2x. docs/art.md describes the sources."""

import argparse
import csv
import math
import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ET
from functools import cache, partial
from pathlib import Path

import outputs

SVG = "http://www.w3.org/2000/svg"
XLINK = "http://www.w3.org/1999/xlink"
SCALES = {"": 1, "-hd": 2}
REFERENCE = re.compile(r'(url\(|href=")([^"()#]*)#([\w.-]+)')

ET.register_namespace("", SVG)
ET.register_namespace("xlink", XLINK)


def to_text(element):
    return ET.tostring(element, encoding="unicode")


@cache
def shared_elements(file):
    return {element.get("id"): element for element in ET.parse(file).iter() if element.get("id")}


def with_shared_parts(source):
    """The text of `source`, with a copy of every element that it borrows from another file."""
    borrowed = {}

    def localise(text, home):
        def replace(match):
            opening, file, name = match.groups()
            owner = Path(os.path.normpath(home.parent / file)) if file else home
            if owner == source:
                return f"{opening}#{name}"
            alias = f"{owner.parent.name}.{owner.stem}.{name}"
            if alias not in borrowed:
                borrowed[alias] = ""
                if name not in shared_elements(owner):
                    raise ValueError(f"{owner} has no #{name}")
                copy = to_text(shared_elements(owner)[name])
                borrowed[alias] = localise(copy, owner).replace(f'id="{name}"', f'id="{alias}"', 1)
            return f"{opening}#{alias}"

        return REFERENCE.sub(replace, text)

    body, _, _ = localise(source.read_text(), source).rpartition("</svg>")
    return f"{body}<defs>{''.join(borrowed.values())}</defs></svg>"


def apply_row(template, row):
    """One member of a family: the template with the row's substitutions and optional layers."""
    swaps = {old: new for old, new in row.items() if old not in ("file", "frame", "layers") and new}
    if swaps:
        pattern = "|".join(re.escape(old) for old in sorted(swaps, key=len, reverse=True))
        template = re.sub(pattern, lambda match: swaps[match.group()], template)
    root = ET.fromstring(template)
    wanted = set((row.get("layers") or "").split())
    for parent in list(root.iter()):
        for child in list(parent):
            layers = child.get("data-layer")
            if layers and wanted.isdisjoint(layers.split()):
                parent.remove(child)
    return root


def join_frames(frames):
    """Lays frames out in rows. Each gets ids of its own, since its row may have changed them."""
    width, height = (float(frames[0].get(side)) for side in ("width", "height"))
    columns = int(frames[0].get("data-columns", len(frames)))
    cells = []
    for index, frame in enumerate(frames):
        frame.set("x", f"{index % columns * width:g}")
        frame.set("y", f"{index // columns * height:g}")
        cells.append(re.sub(r'(\sid="|url\(#|href="#)', rf"\1f{index}.", to_text(frame)))
    size = f'width="{columns * width:g}" height="{math.ceil(len(frames) / columns) * height:g}"'
    return f'<svg xmlns="{SVG}" {size}>{"".join(cells)}</svg>'


def pictures(source):
    """Yields the name and the self-contained SVG of each picture that `source` stands for."""
    template = with_shared_parts(source)
    table = source.with_suffix(".csv")
    if not table.exists():
        yield source.stem, template
        return
    with table.open(newline="") as lines:
        rows = list(csv.DictReader(lines, skipinitialspace=True))
    if "frame" in rows[0]:
        yield source.stem, join_frames([apply_row(template, row) for row in rows])
    else:
        for row in rows:
            yield row["file"], to_text(apply_row(template, row))


# Flat colours pack best unfiltered, and an unfiltered picture decodes in half the time: that is
# most of what it takes to enter a scene. The kind of pixels stays, so that the game reads them
# as it always has.
REPACK = ["optipng", "-quiet", "-force", "-strip", "all", "-f0", "-zc9", "-zm9", "-zs0", "-zw32k"]
REPACK += ["-nb", "-nc", "-np"]


def run(command, **options):
    result = subprocess.run(command, capture_output=True, check=False, **options)
    if result.returncode != 0:
        raise ValueError(result.stderr.decode().strip())


def rasterise(svg, scale, target):
    run(["rsvg-convert", "--zoom", str(scale), "--output", target], input=svg)
    run([*REPACK, target])


def write(content, target):
    target.write_bytes(content)


def jobs(art):
    for source in sorted(art.rglob("*")):
        folder = source.relative_to(art).parent
        if any(name.startswith("_") for name in source.relative_to(art).parts):
            continue
        if source.suffix == ".json":
            content = source.read_bytes()
            yield outputs.Job(str(folder / source.name), content, partial(write, content))
        elif source.suffix == ".svg":
            try:
                for name, text in pictures(source):
                    svg = text.encode()
                    for suffix, scale in SCALES.items():
                        path = str(folder / f"{name}{suffix}.png")
                        recipe = svg + " ".join(REPACK).encode()
                        yield outputs.Job(path, recipe, partial(rasterise, svg, scale))
            except (ET.ParseError, OSError, ValueError) as error:
                sys.exit(f"{source}: {error}")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("art", type=Path, help="the folder of sources")
    parser.add_argument("assets", type=Path, help="the folder to render into")
    arguments = parser.parse_args()
    outputs.update(arguments.assets, "art", list(jobs(arguments.art.resolve())))


if __name__ == "__main__":
    main()
