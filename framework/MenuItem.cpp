/*
 * Wraps one menu entry around a QAction it owns, which every window's bar shows. The kind fixes
 * the action's separator flag and menu role at construction. SetText doubles each ampersand so the
 * action shows it literally, and Text undoes that; a separator keeps its text in a field instead.
 * Entries own their children, and Find searches them depth first.
 */
#include "framework/MenuItem.h"

#include <QAction>
#include <QKeySequence>

namespace fw {

namespace {
QKeySequence toKeySequence(const QString& shortcut)
{
    // Qt's "Ctrl" is the command key on macOS and Ctrl elsewhere, as "Cmd" means here.
    QString portable = shortcut;
    // Every occurrence is replaced, so "Cmd+Shift+N" becomes "Ctrl+Shift+N".
    portable.replace(QLatin1String("Cmd"), QLatin1String("Ctrl"));
    // PortableText reads English key names whatever the locale.
    return QKeySequence(portable, QKeySequence::PortableText);
}
} // namespace

MenuItem::MenuItem(Kind kind, const QString& name)
    : kind_(kind), name_(name), action_(std::make_unique<QAction>())
{
    action_->setObjectName(name);
    action_->setSeparator(kind == Kind::Separator);
    // QuitRole and AboutRole let Qt's macOS menu bar move these into the application menu; NoRole
    // stops Qt guessing a role from the text.
    if (kind == Kind::Quit)
        action_->setMenuRole(QAction::QuitRole);
    else if (kind == Kind::ApplicationMenu)
        action_->setMenuRole(QAction::AboutRole);
    else
        action_->setMenuRole(QAction::NoRole);
}

MenuItem::~MenuItem() = default;

QString MenuItem::Text() const
{
    if (kind_ == Kind::Separator)
        return separatorText_;
    // The action holds the text with every "&" doubled by SetText.
    QString text = action_->text();
    // An action text of "Save && Load" comes back as "Save & Load".
    return text.replace(QLatin1String("&&"), QLatin1String("&"));
}

void MenuItem::SetText(const QString& text)
{
    if (kind_ == Kind::Separator) {
        separatorText_ = text;
        return;
    }
    // A "&" in a translated text is a letter, not a mnemonic marker.
    QString shown = text;
    action_->setText(shown.replace(QLatin1Char('&'), QLatin1String("&&")));
}

void MenuItem::SetShortcut(const QString& shortcut)
{
    shortcut_ = shortcut;
    action_->setShortcut(toKeySequence(shortcut));
}

bool MenuItem::Visible() const
{
    return action_->isVisible();
}

void MenuItem::SetVisible(bool visible)
{
    action_->setVisible(visible);
}

bool MenuItem::Enabled() const
{
    return action_->isEnabled();
}

void MenuItem::SetEnabled(bool enabled)
{
    action_->setEnabled(enabled);
}

bool MenuItem::Checked() const
{
    return action_->isChecked();
}

void MenuItem::SetChecked(bool checked)
{
    // An item becomes checkable only once a check state is set, so items never given one show no
    // check mark.
    action_->setCheckable(true);
    action_->setChecked(checked);
}

void MenuItem::Append(std::unique_ptr<MenuItem> child)
{
    Q_ASSERT(child);
    children_.push_back(std::move(child));
}

MenuItem* MenuItem::Find(const QString& name)
{
    // This entry is tried before its children, in order, so with repeated names the first found
    // wins.
    if (name_ == name)
        return this;
    for (const auto& child : children_)
        if (MenuItem* found = child->Find(name))
            return found;
    return nullptr;
}

} // namespace fw
