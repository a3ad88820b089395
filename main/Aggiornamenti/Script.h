#pragma once
// The relaunch script: a fixed text; paths reach it only as its four arguments.
#include <QByteArray>

/// The text of "installa.sh".
QByteArray testoScript();
