#!/usr/bin/env bash
# The installed game runs on its own: `cmake --install` into a temporary prefix, then the installed binary,
# started from another folder with no --assets, plays level 1 by its solve script. The tree is moved
# once more to check that the binary finds its content relative to itself.
# Usage: installed_game.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build="$1" source="$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/prefix" >/dev/null
for f in bin/mindbend share/mindbend/assets/Level/1.json share/mindbend/generated/Audio/click.ogg \
         share/applications/mindbend.desktop share/icons/hicolor/scalable/apps/mindbend.svg; do
  [[ -e "$work/prefix/$f" ]] || { echo "not installed: $f" >&2; exit 1; }
done
# The shipped content is compacted and the sounds are Ogg only.
if grep -q '^//' "$work/prefix/share/mindbend/assets/Level/1.json"; then
  echo "installed templates keep their comments" >&2; exit 1
fi
if compgen -G "$work/prefix/share/mindbend/generated/Audio/*.wav" >/dev/null; then
  echo "WAV files installed" >&2; exit 1
fi
mv "$work/prefix" "$work/moved"
cp "$source/tests/levels/1.solve" "$work/1.solve"
mkdir "$work/elsewhere"
cd "$work/elsewhere"
"$work/moved/bin/mindbend" --headless --fixed-dt 0.02 --data-dir "$work/data" --level 1 --script "$work/1.solve"
grep -q '"LevelComplete_1"' "$work/data/analytics_events.jsonl" || { echo "level 1 was not completed" >&2; exit 1; }
echo "installed game played level 1"
