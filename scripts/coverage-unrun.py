"""Reads llvm-cov's JSON export on standard input and lists, by file, the functions that nothing ran.

A function compiled into several programs counts as run when any of them ran it. Names are demangled. Instances of
templates (their name has template arguments before its parameters) are only counted: a template that is run for one
type is rarely worth running for every other.
"""
import collections
import json
import subprocess
import sys

root = sys.argv[1] if len(sys.argv) > 1 else ""
functions = json.load(sys.stdin)["data"][0]["functions"]

most = collections.defaultdict(int)
for function in functions:
    key = (function["name"], function["filenames"][0].removeprefix(root))
    most[key] = max(most[key], function["count"])

unrun = [key for key, count in most.items() if count == 0]
names = subprocess.run(["c++filt"], input="\n".join(name for name, _ in unrun), capture_output=True, text=True,
                       check=True).stdout.splitlines()

def is_template_instance(name):
    qualified = name.split("(", 1)[0]
    return "<" in qualified


by_file = collections.defaultdict(set)
instances = 0
for (_, file), name in zip(unrun, names):
    if file.startswith("tests/"):
        continue
    if is_template_instance(name):
        instances += 1
    else:
        by_file[file].add(name)

print(f"{sum(map(len, by_file.values()))} functions in {len(by_file)} files were never run, "
      f"and {instances} instances of templates")
for file, names in sorted(by_file.items(), key=lambda item: (-len(item[1]), item[0])):
    print(f"{file}: {len(names)}")
    for name in sorted(names):
        print(f"    {name[:200]}")
