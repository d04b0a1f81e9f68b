"""Keeps a folder of rendered assets up to date: only what changed, on every core."""

import hashlib
import json
import os
import sys
from concurrent.futures import ProcessPoolExecutor
from dataclasses import dataclass
from pathlib import Path
from typing import Callable


@dataclass
class Job:
    """One rendered file. `render(target)` must be picklable and depend on `recipe` alone."""

    path: str
    recipe: bytes
    render: Callable[[Path], None]


def _run(job, folder):
    """Returns what went wrong, or None. An interrupted job never leaves half a file."""
    target = folder / job.path
    target.parent.mkdir(parents=True, exist_ok=True)
    partial = target.with_name(f".partial-{target.name}")
    try:
        job.render(partial)
        partial.replace(target)
        return None
    except Exception as error:
        partial.unlink(missing_ok=True)
        return f"{job.path}: {error}"


def update(folder, ledger_name, jobs):
    """Renders the jobs whose recipe changed and deletes the files whose job is gone."""
    folder = Path(folder)
    folder.mkdir(parents=True, exist_ok=True)
    ledger = folder / f".{ledger_name}.json"
    before = json.loads(ledger.read_text()) if ledger.exists() else {}

    after = {}
    for job in jobs:
        if job.path in after:
            sys.exit(f"{job.path} has two sources")
        after[job.path] = hashlib.sha256(job.recipe).hexdigest()
    for path in before.keys() - after.keys():
        (folder / path).unlink(missing_ok=True)

    stale = [
        job
        for job in jobs
        if before.get(job.path) != after[job.path] or not (folder / job.path).exists()
    ]
    failures = []
    if stale:
        with ProcessPoolExecutor(os.cpu_count()) as pool:
            for job, failure in zip(stale, pool.map(_run, stale, [folder] * len(stale))):
                if failure:
                    failures.append(failure)
                    del after[job.path]
        print(f"{ledger_name}: rendered {len(stale) - len(failures)} of {len(jobs)} files")
    ledger.write_text(json.dumps(after, indent=0, sort_keys=True))
    if failures:
        sys.exit("\n".join(failures))
