#pragma once

#include <QAbstractTableModel>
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
    ListBox& list_;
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
