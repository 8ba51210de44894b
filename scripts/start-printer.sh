#!/usr/bin/env bash
# Starts cupsd if it is not running and makes a CUPS-PDF queue the default
# printer, its PDFs written to the folder given as $1. Fails, never waits
# for ever, when the printer cannot be set up.
set -euo pipefail
out=$1
queue=tintovane-pdf
mkdir -p "$out"
chmod 777 "$out"

# The queue's own configuration, read by the cups-pdf backend.
cat >"/etc/cups/cups-pdf-$queue.conf" <<CONF
Out $out
AnonDirName $out
Label 0
TitlePref 0
UserUMask 0000
CONF

if ! lpstat -r 2>/dev/null | grep -q "is running"; then
  cupsd
fi
for _ in $(seq 50); do
  lpstat -r 2>/dev/null | grep -q "is running" && break
  sleep 0.2
done
lpstat -r | grep -q "is running" || { echo "cupsd did not start" >&2; exit 1; }

ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
# CUPS 2.4 warns at every queue made from a PPD that drivers are deprecated;
# CUPS-PDF has no driverless form yet.
timeout 20 lpadmin -p "$queue" -v "cups-pdf:/$queue" -P "$ppd" -E 2> >(grep -v 'Printer drivers are deprecated' >&2)
timeout 20 lpadmin -d "$queue"
timeout 20 cupsenable "$queue"
timeout 20 cupsaccept "$queue"
