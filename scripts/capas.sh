#!/bin/sh
# The layering of the source folders, bottom to top:
#   platform -> state -> table -> betting, tricks -> reports -> shell
# A file may include only from its own folder and the folders below it
# (betting and tricks, on one level, never include each other), and only
# platform may include Qt. Prints every include that breaks this and fails;
# silent and successful when there is none.
#
#   scripts/capas.sh [source root]     (default: the folder above this script)
set -eu

raiz=${1:-$(dirname "$0")/..}
cd "$raiz"

# The rank of a layer folder; empty for a folder that is no layer.
rango() {
  case $1 in
    platform) echo 0 ;;
    state) echo 1 ;;
    table) echo 2 ;;
    betting | tricks) echo 3 ;;
    reports) echo 4 ;;
    shell) echo 5 ;;
    *) echo "" ;;
  esac
}

fallos=0
for carpeta in platform state table betting tricks reports shell; do
  [ -d "$carpeta" ] || continue
  propio=$(rango "$carpeta")
  for fichero in "$carpeta"/*.h "$carpeta"/*.cpp; do
    [ -f "$fichero" ] || continue
    # Quoted includes of the project: the folder before the first slash.
    salida=$(grep -n '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"/]*/' "$fichero" || true)
    while IFS= read -r linea; do
      [ -n "$linea" ] || continue
      incluido=$(printf '%s\n' "$linea" | sed 's/^[^"]*"\([^"/]*\)\/.*$/\1/')
      suyo=$(rango "$incluido")
      if [ -z "$suyo" ]; then
        echo "$fichero:${linea%%:*}: incluye de $incluido/, que no es una capa"
        fallos=$((fallos + 1))
      elif [ "$suyo" -gt "$propio" ] || { [ "$suyo" -eq "$propio" ] && [ "$incluido" != "$carpeta" ]; }; then
        echo "$fichero:${linea%%:*}: $carpeta/ no puede incluir de $incluido/"
        fallos=$((fallos + 1))
      fi
    done <<FIN
$salida
FIN
    # Qt only below the platform layer's own headers.
    if [ "$carpeta" != platform ]; then
      qt=$(grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*<Q' "$fichero" || true)
      if [ -n "$qt" ]; then
        printf '%s\n' "$qt" | sed "s|^\([0-9]*\):.*|$fichero:\1: solo platform/ incluye Qt|"
        fallos=$((fallos + $(printf '%s\n' "$qt" | wc -l)))
      fi
    fi
  done
done

if [ "$fallos" -gt 0 ]; then
  echo "$fallos inclusiones fuera de su capa"
  exit 1
fi
