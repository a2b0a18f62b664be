#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quillomar contributors
# SPDX-License-Identifier: GPL-3.0-or-later
#
# A Spanish-speaking trainee: the program in Spanish (LANG=es_ES.UTF-8)
# loads the Spanish sample case (in the samples' folder "es") by the keyboard; the accessibility tree,
# which holds exactly the words on the screen, must read the menus and
# dialogs in Spanish and the case's accents whole, and a screen reader's
# rules still hold. Then the results are saved and must have the English
# headings of every results file.
# (The program alone is started in Spanish; the machine needs no Spanish
# system locale for Qt to follow LANG.)
# Usage: run-spanish-case-test.sh BUILD_DIR   (exit 77: the tools are missing)
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
QUIL_A11Y_SECONDS=200 source "$here/a11y-lib.sh"

build=$(cd "$1" && pwd)
test_name=spanish-case
source "$here/xvfb-lib.sh"
[ -f "$build/data/translations/quillomar_es.qm" ] || fail "no Spanish translation built"
spanish=(LANG=es_ES.UTF-8 LC_ALL= LC_MESSAGES= LANGUAGE=)

# xdotool matches no accented title: the main window by its start.
find_main() {
  xdotool search --onlyvisible --name "^Quillomar para la protecci" 2>/dev/null | head -1 | grep .
}
find_main_lab() {
  xdotool search --onlyvisible --name "^Escenario de leguminosas - En el laboratorio$" 2>/dev/null | head -1 | grep .
}

folder="$shots/$test_name-folder"
rm -rf "$folder"
cp -r "$build/scenarios" "$folder"
start_display
start_window_manager  # title bars on the screenshots
(cd "$folder" && exec env -u QT_QPA_PLATFORM "${spanish[@]}" "$build/quillomar") >"$shots/$test_name.log" 2>&1 &
program_pid=$!

focus_window "Quillomar para Windows"
tree "Quillomar para Windows" dialog "name:text=Introduzca su nombre" "name:push button=Aceptar"
xdotool type --delay 40 "Ana Perez"  # xdotool types no accents here
xdotool key Tab
xdotool type --delay 40 "S456"
xdotool key Tab Return
wait_for 15 find_main || fail "the main window did not appear"
tree "Quillomar para la protección de cultivos" frame "name:menu item=Archivo" "name:menu item=Ayuda"

keys_until find_main "Seleccionar tipo de escenario" alt+a c
focus_window "Seleccionar tipo de escenario"
tree "Seleccionar tipo de escenario" dialog radio-group "name:radio button=Leguminosas" "name:push button=Cancelar"
# From Manzanas down the first column to Leguminosas.
for _ in 1 2 3 4 5 6 7 8 9; do xdotool key Down; sleep 0.1; done
xdotool key Return
focus_window "Lista de escenarios"
# The Spanish cases are in their own folder: from the scenarios to the
# folders (Tab past the phrase), the last folder, "[es]".
tree "Lista de escenarios" dialog "name:list item=Haloed spots on beans" "name:list item=[es]"
xdotool key Tab Tab End
sleep 0.5
tree "Lista de escenarios" dialog "name:list item=Frijol: vainas dañadas"
# Back to the scenarios (past the phrase), where Space picks the case
# (xdotool types no "ñ" on this display) and fills in the phrase, which the
# tree must read whole.
xdotool key shift+Tab shift+Tab space
sleep 0.5
tree "Lista de escenarios" dialog "name:text=Escenario seleccionado" "text:Escenario seleccionado=vainas dañadas"
xdotool key Return
# (xdotool finds accented captions by their start only)
wait_for 15 xdotool search --onlyvisible --name "^Informaci" || fail "no initial scenario information"
xdotool windowfocus --sync "$(xdotool search --onlyvisible --name "^Informaci" | head -1)"
sleep 0.3
tree "Información inicial del escenario" dialog "text:Información inicial del escenario=técnico de sanidad vegetal" \
  "name:push button=Mostrar imagen"
xdotool key Return
wait_for 10 find_window "Escenario de leguminosas" || fail "the field view has not the crop's Spanish caption"
tree "Escenario de leguminosas" frame "name:menu item=Diagnóstico" "name:menu item=Acción"

# A&cción: "&Archivo" has the A. A caption the program puts together
# ("Examine Leaves Closely") is Spanish too.
keys_until "Escenario de leguminosas" "Examinar hojas de cerca" alt+c Return Return
tree "Examinar hojas de cerca" dialog "text:Examinar hojas de cerca=nervaduras están ennegrecidas"
shoot "$test_name-closely"
xdotool key Return

# Collecting the leaves, then into the lab: the lab finding's caption and
# the field view's are put together from Spanish words.
keys_until "Escenario de leguminosas" "Muestras recogidas" alt+c Return Down Return
shoot "$test_name-collected"
keys_until "Escenario de leguminosas" "Diagn.*" alt+l Return
tree "Diagnóstico preliminar" dialog "name:push button=Aceptar"
xdotool type --delay 20 "Antracnosis"
xdotool key Tab
xdotool type --delay 20 "Nervaduras negras"
xdotool key Tab
xdotool type --delay 20 "Semilla sana"
xdotool key Tab Return
wait_for 10 find_main_lab || fail "the field view is not captioned in Spanish in the lab"
if wait_for 5 find_dialog "Informaci.*"; then
  xdotool windowfocus --sync "$(find_dialog "Informaci.*")"
  xdotool key Return
  wait_for 10 bash -c '! xdotool search --onlyvisible --name "^Informaci" >/dev/null' || fail "OK did not close the lab information"
fi
shoot "$test_name-lab"
focus_window "Muestras recogidas"
xdotool key space
focus_window "Procedimientos"
xdotool key Tab Return  # from OK round to the microscope
wait_for 10 find_dialog "Coste del procedimiento" || fail "no cost confirmation"
xdotool windowfocus --sync "$(find_dialog "Coste del procedimiento")"
xdotool key Return
focus_window "Hojas - Microscopio"
tree "Hojas - Microscopio" dialog "text:Hojas - Microscopio=acérvulos"
shoot "$test_name-microscope"
xdotool key Escape
wait_for 10 window_gone "Hojas - Microscopio" || fail "Escape did not close the lab finding"
focus_window "Procedimientos"
xdotool key Escape
wait_for 10 window_gone "Procedimientos" || fail "Escape did not close the procedures"

# Out of the lab ("&Salir" > "Salir del laboratorio"): the field view's caption is its own again.
xdotool windowfocus --sync "$(find_main_lab)"
xdotool key alt+s
sleep 0.5
xdotool key Return
wait_for 10 find_window "Escenario de leguminosas" || fail "Salir del laboratorio did not leave the lab"

# Exit: the results are saved, with the English headings every results file has.
keys_until "Escenario de leguminosas" "Salir" alt+a s
tree "Salir" alert "name:push button=Sí" "name:push button=No"
xdotool key Return
focus_window "Nombre del archivo de resultados"
xdotool type --delay 40 "anaperez"
xdotool key Return
wait_for 15 bash -c "! kill -0 $program_pid" || fail "the program did not end after Salir"
program_pid=""
saved="$folder/es/anaperez.qlm"  # saved in the folder the case came from
[ -f "$saved" ] || fail "no results file anaperez.qlm"
for heading in "NAME:  Ana Perez" "NUMBER:  S456" "SCENARIO FILENAME:  frijol-antracnosis.leg" \
    "NUMBER OF ACTIONS:" "ACCUMULATED COSTS:" "PRELIMINARY DIAGNOSIS:" "FINAL DIAGNOSIS:" \
    "SOLUTION AND FEEDBACK"; do
  LC_ALL=C grep -aqF "$heading" "$saved" || fail "the results file has no \"$heading\""
done
rm -rf "$a11y_runtime"
echo "The Spanish program worked the Spanish case; the tree read $step steps in Spanish with the accents whole"
