#pragma once

#include <QAbstractTableModel>
#include <QFont>
#include <QHash>
#include <QStaticText>
#include <QStyledItemDelegate>
#include <QTableView>

namespace fw {

class ListBox;

/// Presents a ListBox's cells to Qt's view: only the shown columns, texts from the list.
class ListBoxModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ListBoxModel(ListBox& list) : list_(list) {}

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    void Reset();
    void BeginAppend(int row) { beginInsertRows({}, row, row); }
    void EndAppend() { endInsertRows(); }
    void CellChanged(int row, int column);
    void HeadingsChanged();

private:
    ListBox& list_;
};

/// Paints a cell: the list's background, the paint handlers, the selection, text and lines.
class ListBoxDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    ListBoxDelegate(ListBox& list, QObject* parent) : QStyledItemDelegate(parent), list_(list) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

private:
    /// A cell text laid out once: the score card repaints the same few texts all game long,
    /// and shaping them anew on every paint is most of a paint's cost.
    struct ShapedText {
        QStaticText text;
        int width = 0;
    };
    const ShapedText& shaped(const QString& text, const QFont& font) const;

    ListBox& list_;
    mutable QHash<QString, ShapedText> shaped_[2];
    mutable QFont shapedFont_;
};

class ListBoxView : public QTableView {
    Q_OBJECT
public:
    explicit ListBoxView(ListBox& list);

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    ListBox& list_;
};

} // namespace fw
