#pragma once

#include "framework/Canvas.h"
#include "framework/Label.h"
#include "framework/Window.h"

/// The About window (tietoja-ikkuna): the small icon, the name, the maker's notice and the
/// version on dark red. A mouse press in it or Close Window closes it.
class AboutIkkuna : public fw::SingleWindow<AboutIkkuna> {
    Q_OBJECT
public:
    fw::Label* StaticText2 = nullptr;
    fw::Label* StaticText3 = nullptr;
    fw::Label* StaticText4 = nullptr;
    fw::Canvas* Canvas1 = nullptr;

    bool Event_MouseDown(int x, int y) override;
    void Event_Open() override;

protected:
    void Layout() override;
    void CreateControls() override;

private:
    void StaticText2_Open(fw::Label& label);
    void StaticText3_Open(fw::Label& label);
    void StaticText4_Open(fw::Label& label);
    bool _ArkistoSuljeIkkuna_Action();
};
