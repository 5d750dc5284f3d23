#pragma once

#include "framework/CheckBox.h"
#include "framework/Label.h"
#include "framework/PushButton.h"
#include "framework/TextField.h"
#include "framework/Window.h"

#include <array>

/// The rename dialog: a new name for one player, and whether the computer plays that player.
/// muutos = change (the Ok and Cancel buttons, one control array).
class Window2 : public fw::SingleWindow<Window2> {
    Q_OBJECT
public:
    fw::TextField* EditField1 = nullptr;
    std::array<fw::PushButton*, 2> muutos{};
    fw::Label* StaticText1 = nullptr;
    fw::CheckBox* CheckBox1 = nullptr;

    /// kukavaihdetaan = who is being changed: the current name of the player.
    QString kukavaihdetaan;
    /// kukanumerona = who as a number: the player's index, 0 to 3.
    qint64 kukanumerona = 0;

    /// Shows the dialog in front with typing going to the name field. While the program is in
    /// front Qt shows a window without the focus, and behind a window that appeared just before.
    void ShowInFront();

    void Event_Deactivate() override;
    void Event_Open() override;
    void Event_Activate() override;
    void Event_Close() override;

protected:
    void Layout() override;
    void CreateControls() override;

private:
    void EditField1_TextChange(fw::TextField& field);
    void muutos_Action(fw::PushButton& button);
    void CheckBox1_Action(fw::CheckBox& box);
};
