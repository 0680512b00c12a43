#!/usr/bin/env bash
# The layout of the C++ sources by .clang-format. With --check (make test)
# it fails when a file would change and says which lines; without it (make
# format) it rewrites the files. clang-format lays code out differently from
# one major version to the next, so both run only with the version the tree
# is laid out by; with another one the check prints a note and passes.
set -euo pipefail
cd "$(dirname "$0")/.."
wanted_version=14

formatter=""
for candidate in "clang-format-$wanted_version" clang-format; do
  if command -v "$candidate" >/dev/null 2>&1 &&
     "$candidate" --version | grep -q "version $wanted_version\."; then
    formatter=$candidate
    break
  fi
done
if [ -z "$formatter" ]; then
  echo "note: clang-format $wanted_version is not installed; the layout of the sources is not checked"
  exit 0
fi

mapfile -t files < <(find src tests bench fuzz data -name '*.cpp' -o -name '*.h' | sort)
if [ "${1:-}" = --check ]; then
  if ! "$formatter" --dry-run -Werror "${files[@]}"; then
    echo "The sources above are not laid out by .clang-format: run make format." >&2
    exit 1
  fi
  echo "The layout of ${#files[@]} sources is as .clang-format has it."
else
  "$formatter" -i "${files[@]}"
fi
