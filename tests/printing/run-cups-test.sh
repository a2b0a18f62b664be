#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Quillomar contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts a print scheduler of its own with one PDF queue, and runs the
# printing test against it. Nothing of the machine's own print system is used
# or changed: the scheduler listens only on a socket in a scratch folder, and
# the PDF backend's settings are replaced only inside a private mount
# namespace, which ends with this script.
# Usage: run-cups-test.sh TEST_PROGRAM    (exit 77, with the reason: cannot run here)
set -euo pipefail

test_program=$1
skip() { echo "SKIPPED: $*"; exit 77; }

cupsd=$(command -v cupsd || echo /usr/sbin/cupsd)
[ -x "$cupsd" ] || skip "no print scheduler (Debian package cups)"
command -v lpadmin >/dev/null || skip "no lpadmin (Debian package cups-client)"
backend=/usr/lib/cups/backend/cups-pdf
ppd=$(ls /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd /usr/share/ppd/cups-pdf/*.ppd 2>/dev/null | head -1 || true)
[ -e "$backend" ] && [ -n "$ppd" ] && [ -e /etc/cups/cups-pdf.conf ] ||
  skip "no PDF queue driver (Debian package printer-driver-cups-pdf)"
command -v pdftotext >/dev/null || skip "no pdftotext (Debian package poppler-utils)"
# The PDF backend refuses to run unless the scheduler runs it as root.
[ "$(id -u)" -eq 0 ] || skip "the PDF backend runs only under a scheduler started as root"
unshare --mount --propagation private true 2>/dev/null || skip "no private mount namespace here"

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
# The scheduler's filters run as lp and must reach their spool files.
chmod 755 "$dir"
mkdir -p "$dir/etc/ppd" "$dir/spool" "$dir/state" "$dir/cache" "$dir/tmp" "$dir/log" "$dir/out" "$dir/pdf-spool"
chmod 1777 "$dir/tmp" "$dir/pdf-spool"
socket="$dir/cups.sock"

cat >"$dir/etc/cupsd.conf" <<CONF
Listen $socket
Browsing No
BrowseLocalProtocols none
DefaultAuthType None
WebInterface No
LogLevel warn
MaxJobs 10
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order allow,deny
    Allow all
  </Limit>
</Policy>
CONF
cat >"$dir/etc/cups-files.conf" <<CONF
ServerRoot $dir/etc
RequestRoot $dir/spool
StateDir $dir/state
CacheDir $dir/cache
TempDir $dir/tmp
AccessLog $dir/log/access_log
ErrorLog $dir/log/error_log
PageLog $dir/log/page_log
FileDevice No
CONF
echo "Printcap $dir/printcap" >>"$dir/etc/cupsd.conf"
cat >"$dir/cups-pdf.conf" <<CONF
Out $dir/out
AnonDirName $dir/out
Spool $dir/pdf-spool
Grp root
UserUMask 0022
CONF

export dir socket test_program ppd cupsd
status=0
unshare --mount --propagation private bash -euo pipefail -c '
  mount --bind "$dir/cups-pdf.conf" /etc/cups/cups-pdf.conf
  "$cupsd" -f -c "$dir/etc/cupsd.conf" -s "$dir/etc/cups-files.conf" &
  scheduler=$!
  trap "kill $scheduler 2>/dev/null || true; wait $scheduler 2>/dev/null || true" EXIT
  for _ in $(seq 100); do [ -S "$socket" ] && break; sleep 0.1; done
  [ -S "$socket" ] || { echo "the scheduler did not start"; cat "$dir/log/error_log" 2>/dev/null; exit 1; }
  # PostScript made by cairo keeps the fonts'\'' text, so pdftotext can read the queue'\''s PDF.
  lpadmin -h "$socket" -p QuillomarPDF -E -v cups-pdf:/ -P "$ppd" -o pdftops-renderer-default=pdftocairo 2>&1 |
    grep -v -i "deprecated" || true
  CUPS_SERVER="$socket" QUIL_CUPS_QUEUE=QuillomarPDF QUIL_CUPS_OUTPUT="$dir/out" "$test_program"
' || status=$?
if [ "$status" -ne 0 ]; then
  echo "--- scheduler log"; cat "$dir/log/error_log" 2>/dev/null || true
  echo "--- PDF backend log"; cat "$dir/pdf-spool"/*log* 2>/dev/null || true
fi
exit "$status"
