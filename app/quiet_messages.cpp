/*
 * Routes Qt's log messages through one handler that prints only critical and fatal messages to
 * standard error, one per line.
 */
#include "app/quiet_messages.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>

namespace vesk {
namespace {

void QuietMessageHandler(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "%s\n", qPrintable(message));
}

}  // namespace

void InstallQuietMessageHandler() { qInstallMessageHandler(QuietMessageHandler); }

}  // namespace vesk
