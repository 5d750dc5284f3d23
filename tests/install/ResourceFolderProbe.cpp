// Run from the folder the program is installed in, finds the resource folder as the program does
// and checks that it holds the files named on the command line.

#include "framework/FolderItem.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QTextStream out(stdout);
    const std::optional<fw::FolderItem> resources = fw::FolderItem::ResourceFolder();
    if (!resources) {
        out << "no resource folder found from " << QCoreApplication::applicationDirPath() << '\n';
        return 1;
    }
    out << "resource folder: " << resources->NativePath() << '\n';
    int missing = 0;
    for (const QString& name : QCoreApplication::arguments().mid(1)) {
        const std::optional<fw::FolderItem> file = resources->Child(name);
        if (!file || !file->Exists()) {
            out << "missing: " << name << '\n';
            ++missing;
        }
    }
    return missing == 0 ? 0 : 1;
}
