// A layout that places its widgets in a row, left to right, and starts a new
// row where the next group of them no longer fits the width: the window's
// control row wraps instead of being cut. Each widget has its own gap before
// it, left out at the start of a row, and may be kept on the row of the one
// before it (a label with its entry). Widgets take their size hints and are
// centred in the height of their row, as in a horizontal box layout.
#pragma once

#include <QLayout>
#include <QList>

namespace vesk {

class FlowLayout : public QLayout {
public:
    explicit FlowLayout(QWidget* parent = nullptr);
    ~FlowLayout() override;

    // Adds `widget` `gap` pixels after the one before it; with `keep_with_previous`
    // it never starts a row.
    void AddWidget(QWidget* widget, int gap, bool keep_with_previous = false);
    // The vertical gap between two rows.
    void SetRowGap(int gap) { m_rowGap = gap; }

    void addItem(QLayoutItem* item) override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    int count() const override { return static_cast<int>(m_entries.size()); }
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize minimumSize() const override;
    QSize sizeHint() const override;
    void setGeometry(const QRect& rect) override;

private:
    struct Entry {
        QLayoutItem* item = nullptr;
        int gap = 0;
        bool keep_with_previous = false;
    };

    // Lays the items out in `rect` (only measures without `apply`) and
    // returns the height they take. A lone row takes the whole height.
    int Arrange(const QRect& rect, bool apply) const;

    QList<Entry> m_entries;
    int m_rowGap = 4;
};

}  // namespace vesk
