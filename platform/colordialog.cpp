// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/colordialog.h"

#include <QColorDialog>

namespace {

// The picker used while none is installed. Execute() changes Color only when there is an answer,
// so cancelling keeps the previous colour.
class ModalColorDialog final : public ColorPicker
{
public:
    std::optional<TColor> pick(TColor initial, QWidget *parent) override
    {
        const QColor chosen = QColorDialog::getColor(toQColor(initial), parent);
        // Qt reports a cancelled dialog as an invalid colour.
        if (!chosen.isValid())
            return std::nullopt;
        return fromQColor(chosen);
    }
};

// Not owned: a picker must live until another one or nullptr replaces it.
ColorPicker *installedPicker = nullptr;

} // namespace

void setColorPicker(ColorPicker *picker)
{
    installedPicker = picker;
}

bool TColorDialog::Execute(QWidget *parent)
{
    static ModalColorDialog dialog;
    const std::optional<TColor> chosen = (installedPicker ? *installedPicker : dialog).pick(Color, parent);
    if (chosen)
        Color = *chosen;
    return chosen.has_value();
}
