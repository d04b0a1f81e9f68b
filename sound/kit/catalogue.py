"""How a recipe says which file it makes. The renderer reads `RECIPES`."""

import zlib
from dataclasses import dataclass
from functools import partial
from typing import Callable, Optional

import numpy as np

from kit import master


@dataclass(frozen=True)
class Kind:
    loudness: float  # in dBFS, as `master.loudness` measures it
    folder: str = "sfx"


FAINT = Kind(-24)  # hums and blinks, which stay behind everything else
WORK = Kind(-20)  # a tool at work
EFFECT = Kind(-18)
JINGLE = Kind(-15)
MUSIC = Kind(-15)
VOICE = Kind(-15, "sfx/animations")
GESTURE = Kind(-24, "sfx/animations")


@dataclass(frozen=True)
class Recipe:
    kind: Kind
    stem: str
    make: Callable
    loop: Optional[float]
    module: str

    def render(self):
        np.random.seed(zlib.crc32(self.stem.encode()))
        if self.loop:
            return master.loop(self.make(self.loop), self.kind.loudness, self.loop)
        return master.one_shot(self.make(), self.kind.loudness)


RECIPES = {}


def add(recipe):
    path = f"{recipe.kind.folder}/{recipe.stem}.ogg"
    if path in RECIPES:
        raise ValueError(f"{path} has two recipes")
    RECIPES[path] = recipe


def sound(kind, loop=None):
    """Makes a file named after the function. A loop's function is given the loop's length."""
    return lambda make: add(Recipe(kind, make.__name__, make, loop, make.__module__))


def family(kind, rows, loop=None):
    """Makes a file for each row of a table from file stem to the function's first argument."""

    def register(make):
        for stem, row in rows.items():
            add(Recipe(kind, stem, partial(make, row), loop, make.__module__))

    return register


def numbered(prefix, rows):
    return {f"{prefix}_{number:02}": row for number, row in enumerate(rows, 1)}
