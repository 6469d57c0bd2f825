#include "app/window/flow_layout.h"

#include <QWidget>

#include <algorithm>

namespace vesk {
namespace {

// The item's size hint, narrowed to `room` where its height can follow.
QSize ItemSize(const QLayoutItem& item, int room) {
    const QSize hint = item.sizeHint();
    if (!item.hasHeightForWidth() || hint.width() <= room) return hint;
    const int width = std::max(room, item.minimumSize().width());
    return QSize(width, item.heightForWidth(width));
}

}  // namespace

FlowLayout::FlowLayout(QWidget* parent) : QLayout(parent) { setContentsMargins(0, 0, 0, 0); }

FlowLayout::~FlowLayout() {
    while (QLayoutItem* item = takeAt(0)) delete item;
}

void FlowLayout::AddWidget(QWidget* widget, int gap, bool keep_with_previous) {
    addChildWidget(widget);
    m_entries.append(Entry{new QWidgetItem(widget), gap, keep_with_previous});
    invalidate();
}

void FlowLayout::addItem(QLayoutItem* item) { m_entries.append(Entry{item, 0, false}); }

QLayoutItem* FlowLayout::itemAt(int index) const { return m_entries.value(index).item; }

QLayoutItem* FlowLayout::takeAt(int index) {
    if (index < 0 || index >= m_entries.size()) return nullptr;
    return m_entries.takeAt(index).item;
}

int FlowLayout::heightForWidth(int width) const { return Arrange(QRect(0, 0, width, 0), false); }

// As narrow as the widest group and as high as the highest item: the height
// at a given width is heightForWidth's (a size hint grown to this minimum
// must stay one row high).
QSize FlowLayout::minimumSize() const {
    int widest = 0;
    int group = 0;
    int highest = 0;
    for (const Entry& entry : m_entries) {
        // Only items that wrap inside get less than their size hint.
        const QSize minimum = entry.item->hasHeightForWidth() ? entry.item->minimumSize() : entry.item->sizeHint();
        group = entry.keep_with_previous ? group + entry.gap + minimum.width() : minimum.width();
        widest = std::max(widest, group);
        highest = std::max(highest, minimum.height());
    }
    return QSize(widest, highest);
}

// Everything on one row.
QSize FlowLayout::sizeHint() const {
    int width = 0;
    int height = 0;
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        const QSize hint = m_entries[i].item->sizeHint();
        width += (i > 0 ? m_entries[i].gap : 0) + hint.width();
        height = std::max(height, hint.height());
    }
    return QSize(width, height);
}

void FlowLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    Arrange(rect, true);
}

int FlowLayout::Arrange(const QRect& rect, bool apply) const {
    const int room = rect.width();
    // Rows of entries [first, end): whole groups, as many as fit the width
    // (at least one).
    struct Row {
        qsizetype first;
        qsizetype end;
        int height;
    };
    QList<Row> rows;
    for (qsizetype first = 0; first < m_entries.size();) {
        int x = 0;
        int height = 0;
        qsizetype end = first;
        while (end < m_entries.size()) {
            qsizetype group_end = end + 1;
            int group_width = ItemSize(*m_entries[end].item, room).width();
            while (group_end < m_entries.size() && m_entries[group_end].keep_with_previous) {
                group_width += m_entries[group_end].gap + ItemSize(*m_entries[group_end].item, room).width();
                ++group_end;
            }
            const int gap = end > first ? m_entries[end].gap : 0;
            if (end > first && x + gap + group_width > room) break;
            x += gap + group_width;
            for (qsizetype i = end; i < group_end; ++i) {
                height = std::max(height, ItemSize(*m_entries[i].item, room).height());
            }
            end = group_end;
        }
        rows.append(Row{first, end, height});
        first = end;
    }
    if (rows.size() == 1) rows.front().height = std::max(rows.front().height, rect.height());

    int top = rect.top();
    for (const Row& row : rows) {
        int left = rect.left();
        for (qsizetype i = row.first; apply && i < row.end; ++i) {
            const QSize size = ItemSize(*m_entries[i].item, room);
            if (i > row.first) left += m_entries[i].gap;
            m_entries[i].item->setGeometry(QRect(left, top, size.width(), row.height));
            left += size.width();
        }
        top += row.height + m_rowGap;
    }
    return rows.isEmpty() ? 0 : top - m_rowGap - rect.top();
}

}  // namespace vesk
