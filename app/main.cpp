// The vesk program: with no arguments it opens the window; with a command it
// works headless.
#include <QCoreApplication>

#include <cstdlib>
#include <memory>

#include "app/cli/command_line.h"

int main(int argc, char* argv[]) {
    std::unique_ptr<QCoreApplication> application = std::make_unique<QCoreApplication>(argc, argv);
    return vesk::ExecuteCommandLine(QCoreApplication::arguments());
}
