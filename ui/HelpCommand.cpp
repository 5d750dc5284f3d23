#include "app/App.h"
#include "app/Module1Texts.h"
#include "framework/FolderItem.h"
#include "framework/MessageBox.h"

namespace {
void tellHelpUnavailable(const char* reason)
{
    fw::MsgBox(Module1::kOhjetiedostoEiKaytettavissa() + QLatin1String(reason));
}
} // namespace

bool App::_HelpMenuZorvonOhjeet_Action()
{
    const std::optional<fw::FolderItem> resources = fw::FolderItem::ResourceFolder();
    if (!resources) {
        tellHelpUnavailable(" [1]");
        return true;
    }
    const std::optional<fw::FolderItem> document = resources->Child(Module1::kOhjeTiedostonNimi());
    if (!document) {
        tellHelpUnavailable(" [2]");
        return true;
    }
    if (!document->Exists()) {
        tellHelpUnavailable(" [3]");
        return true;
    }
    // The launcher's answer comes when it ends, the game going on meanwhile: no launcher, or one
    // that finds no viewer for the document or whose viewer fails, opens nothing. Say so rather
    // than leave the command without an answer.
    document->Launch(this, [](bool opened) {
        if (!opened)
            tellHelpUnavailable(" [4]");
    });
    return true;
}
