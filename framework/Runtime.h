#pragma once

#include <QString>

#include <memory>
#include <vector>

class QApplication;

namespace fw {

/// What the desktop is told about the program before its first window.
struct ProgramIdentity {
    QString name;
    /// The desktop entry's name, without ".desktop".
    QString desktopEntry;
    /// The window icon's files in the program's resources, one per pixel size: "%1" is the size.
    QString iconPattern;
    std::vector<int> iconSizes;
};

/// The GUI runtime of the process: made once in main, before anything else of the framework,
/// and alive until the program returns.
class Runtime {
public:
    Runtime(int& argc, char** argv, const ProgramIdentity& identity);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

private:
    std::unique_ptr<QApplication> application_;
};

} // namespace fw
