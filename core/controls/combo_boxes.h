#pragma once

#include "core/controls/enter_key.h"

#include <QComboBox>

namespace vexo {

/// A combo box in which Enter does not close the dialog.
using CComboBoxQv = KeepsEnter<QComboBox>;

/// A choice among pictures, each with an optional caption. Every row is as high as the largest picture.
class CBitmapPickerCombo : public QComboBox
{
    Q_OBJECT

public:
    explicit CBitmapPickerCombo(QWidget* parent = nullptr);

    /// These copy the picture and return its index; -1 for a place beyond the end.
    int AddBitmap(const QImage& bitmap, const QString& text = {})
    {
        return InsertBitmap(count(), bitmap, text);
    }
    int InsertBitmap(int index, const QImage& bitmap, const QString& text = {});

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Every item has a picture.
    using QComboBox::addItem;
    using QComboBox::addItems;
    using QComboBox::insertItem;
    using QComboBox::insertItems;
};

/// A drop-down list whose items each have a check box. Toggling one leaves the list open.
class CCheckComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit CCheckComboBox(QWidget* parent = nullptr);

    bool GetCheck(int index) const;
    /// Returns the previous state.
    bool SetCheck(int index, bool checked);
    void CheckAll(bool checked);

signals:
    /// Only for the user's changes.
    void CheckToggled(int index, bool checked);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int CheckBandWidth() const;
    void Toggle(int index);
    bool FilterListMouse(const QMouseEvent& event);
};

}  // namespace vexo
