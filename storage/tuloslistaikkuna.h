#pragma once

#include "framework/ListBox.h"
#include "framework/Window.h"

/// The high-score window (tulos lista ikkuna = score list window): the list as a table of
/// total, player, date and share of the best possible total. It closes when it loses the front.
class tuloslistaikkuna : public fw::SingleWindow<tuloslistaikkuna> {
    Q_OBJECT
public:
    fw::ListBox* ListBox1 = nullptr;

    void Event_Open() override;
    void Event_Deactivate() override;

protected:
    void Layout() override;
    void CreateControls() override;

private:
    bool ListBox1_CellTextPaint(fw::ListBox& list, fw::Graphics& g, int row, int column, int x, int y);
    void ListBox1_Open(fw::ListBox& list);
    bool _ArkistoSuljeIkkuna_Action();
};
