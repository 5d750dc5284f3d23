#pragma once

#include <QString>

#include <memory>
#include <vector>

class QAction;

namespace fw {

/// An entry of the menu bar: a menu title, an item, a separator, the quit item or an item
/// that belongs in the application menu. Every window's menu bar shows the same entries.
class MenuItem {
public:
    enum class Kind { Title, Item, Separator, Quit, ApplicationMenu };

    MenuItem(Kind kind, const QString& name);
    ~MenuItem();
    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;

    Kind ItemKind() const { return kind_; }
    const QString& Name() const { return name_; }
    QString Text() const;
    void SetText(const QString& text);
    /// In the framework's notation: key names joined by "+", "Cmd" for the command key.
    const QString& Shortcut() const { return shortcut_; }
    void SetShortcut(const QString& shortcut);
    bool AutoEnabled() const { return autoEnabled_; }
    void SetAutoEnabled(bool autoEnabled) { autoEnabled_ = autoEnabled; }
    bool Visible() const;
    void SetVisible(bool visible);
    bool Enabled() const;
    void SetEnabled(bool enabled);
    bool Checked() const;
    void SetChecked(bool checked);

    void Append(std::unique_ptr<MenuItem> child);
    const std::vector<std::unique_ptr<MenuItem>>& Children() const { return children_; }
    /// This entry or one below it with the given name, or nullptr.
    MenuItem* Find(const QString& name);

    QAction* Action() const { return action_.get(); }

private:
    Kind kind_;
    QString name_;
    /// A separator's text stays here: Qt's styles would draw it beside the line.
    QString separatorText_;
    QString shortcut_;
    bool autoEnabled_ = false;
    std::unique_ptr<QAction> action_;
    std::vector<std::unique_ptr<MenuItem>> children_;
};

} // namespace fw
