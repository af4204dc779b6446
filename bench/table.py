"""Prints the figures of a bench/run beside their goals: min, median and max over the repetitions."""
import json
import pathlib
import statistics
import sys

# (benchmark name prefix, figure, unit, goal as text, test)
GOALS = [
    ("BM_SaveProfile", "time", "ms", "< 2 ms", lambda v: v < 2),
    ("BM_LoadProfile", "time", "ms", "", None),
    ("BM_StartToFirstTitleFrame/returning:0", "time", "ms", "", None),
    ("BM_StartToFirstTitleFrame/returning:0", "floor_ms", "ms", "", None),
    ("BM_StartToFirstTitleFrame/returning:0", "ratio", "x", "<= 2x", lambda v: v <= 2),
    ("BM_StartToFirstTitleFrame/returning:1", "time", "ms", "", None),
    ("BM_StartToFirstTitleFrame/returning:1", "floor_ms", "ms", "", None),
    ("BM_StartToFirstTitleFrame/returning:1", "ratio", "x", "<= 2x", lambda v: v <= 2),
    ("BM_StartToFirstTitleFrame/returning:1", "cpu_ms", "ms", "", None),
    ("BM_StartToFirstTitleFrame/returning:1", "floor_cpu_ms", "ms", "", None),
    ("BM_HubFrameWithoutDrawing", "time", "ms", "< 1 ms", lambda v: v < 1),
    ("BM_HubFrameDrawn", "time", "ms", "< 8.3 ms", lambda v: v < 8.3),
    ("BM_SceneTour", "busiest_frame_ms", "ms", "< 8.3 ms", lambda v: v < 8.3),
    ("BM_SceneTour", "busiest_update_ms", "ms", "", None),
    ("BM_SceneTour", "longest_stall_ms", "ms", "<= 16.7 ms", lambda v: v <= 16.7),
    ("BM_SceneTour", "stalls_over_budget", "", "0", lambda v: v == 0),
    ("BM_SceneTour", "update_p99_ms", "ms", "< 1 ms", lambda v: v < 1),
    ("BM_SceneTour", "frames_over_budget", "", "0", lambda v: v == 0),
    ("BM_SceneTour", "peak_rss_mb", "MB", "< 70 MB", lambda v: v < 70),
    ("BM_ReadLargestAtlas", "time", "ms", "", None),
    ("BM_DecodeLargestAtlas", "time", "ms", "", None),
    ("BM_UploadLargestAtlas", "time", "ms", "", None),
    ("BM_DecodeEveryAtlas/loader:0", "time", "ms", "", None),
    ("BM_DecodeEveryAtlas/loader:1", "time", "ms", "", None),
    ("memory_soak", "rss_peak_mb", "MB", "< 70 MB", lambda v: v < 70),
    ("memory_soak", "rss_after_warmup_mb", "MB", "", None),
    ("memory_soak", "growth_after_warmup_mb", "MB", "", None),
    ("memory_soak", "growth_mb_per_hour", "MB/h", "< 5 MB/h", lambda v: v < 5),
    ("memory_soak", "busiest_frame_ms", "ms", "< 8.3 ms", lambda v: v < 8.3),
    ("memory_soak", "longest_stall_ms", "ms", "<= 16.7 ms", lambda v: v <= 16.7),
    ("memory_soak", "rounds", "", "", None),
]
TO_MS = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}


def runs(folder):
    found = {}
    for path in sorted(pathlib.Path(folder).glob("*.json")):
        for run in json.loads(path.read_text()).get("benchmarks", []):
            if run.get("run_type") != "iteration" or run.get("error_occurred"):
                continue
            name = run["name"].split("/iterations:")[0].replace("/manual_time", "")
            figures = {k: v for k, v in run.items() if isinstance(v, (int, float))}
            figures["time"] = run["real_time"] * TO_MS[run["time_unit"]]
            found.setdefault(name, []).append(figures)
    idle = pathlib.Path(folder) / "idle.txt"
    if idle.exists():
        for line in idle.read_text().split("\n"):
            parts = line.split()
            if len(parts) == 4:
                found.setdefault("idle_cpu " + parts[1], []).append({"percent": float(parts[3])})
    soak = pathlib.Path(folder) / "soak.txt"
    if soak.exists():
        figures = {}
        for line in soak.read_text().split("\n"):
            parts = line.split()
            if len(parts) == 3 and parts[0] == "memory_soak":
                figures[parts[1]] = float(parts[2])
        found["memory_soak"] = [figures]
    return found


def main(folder):
    found = runs(folder)
    goals = GOALS + [("idle_cpu " + s, "percent", "% core", "< 3 %", lambda v: v < 3) for s in ("title", "hub")]
    print(f"{'benchmark':44} {'figure':20} {'min':>9} {'median':>9} {'max':>9}  {'goal':10} met")
    for name, figure, unit, goal, test in goals:
        values = [r[figure] for r in found.get(name, []) if figure in r]
        if not values:
            print(f"{name:44} {figure:20} {'not run':>9}")
            continue
        median = statistics.median(values)
        met = "" if test is None else ("yes" if test(median) else "NO")
        print(f"{name:44} {figure:20} {min(values):9.3f} {median:9.3f} {max(values):9.3f}  {goal:10} {met}")


main(sys.argv[1])
