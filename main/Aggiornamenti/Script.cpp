#include "Script.h"

// Waits for the quitting program (never swapping under a live one), exchanges the staging
// copy with the install atomically through the helper beside it (or, where the helper died
// between its two renames, puts the old install back), starts the install folder's
// program again without the lock's descriptor, and keeps the old build only as an archive.
// The lock on .blocco keeps the next start's clean-up away until the archive is in place.
QByteArray testoScript() {
    return QByteArrayLiteral(
        "#!/bin/sh\n"
        "PID=\"$1\"; NUOVA=\"$2\"; DEST=\"$3\"; PREC=\"$4/$(basename \"$3\")\"; QUI=\"$(dirname \"$0\")\"\n"
        "exec 9>\"$QUI/.blocco\"; flock 9\n"
        "i=0; while kill -0 \"$PID\" 2>/dev/null && [ \"$i\" -lt 240 ]; do sleep 0.5; i=$((i+1)); done\n"
        "kill -0 \"$PID\" 2>/dev/null && exit 1\n"
        "if \"$QUI/scambia\" \"$NUOVA\" \"$DEST\"; then\n"
        "  mv \"$NUOVA\" \"$PREC\"\n"
        "fi\n"
        "[ -e \"$DEST\" ] || [ ! -d \"$DEST.vecchia\" ] || mv \"$DEST.vecchia\" \"$DEST\"\n"
        "setsid -f \"$DEST/bin/brontavia\" </dev/null >/dev/null 2>&1 9>&-\n"
        "if [ -d \"$PREC\" ]; then\n"
        "  tar -C \"$4\" -czf \"$PREC.tar.gz.tmp\" \"$(basename \"$3\")\" && mv -f \"$PREC.tar.gz.tmp\" \"$PREC.tar.gz\" && rm -rf \"$PREC\"\n"
        "fi\n");
}
