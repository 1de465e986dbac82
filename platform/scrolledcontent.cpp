// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/scrolledcontent.h"

#include <QEvent>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// Room for a window manager's title bar and borders, which are unknown until the window shows.
constexpr QSize FrameAllowance(8, 33);

// Asks for all of its content, not the few lines a scroll area asks for by default.
class WholeContentArea final : public QScrollArea
{
public:
    using QScrollArea::QScrollArea;

    QSize sizeHint() const override
    {
        const int frame = 2 * frameWidth();
        return widget()->sizeHint() + QSize(frame, frame);
    }
};

// Sizes the window as it first shows, before it is on the screen, in place of Qt's own first size,
// which is at most two thirds of the screen.
class FirstSize final : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            auto *window = static_cast<QWidget *>(watched);
            const QSize room = window->screen()->availableGeometry().size() - FrameAllowance;
            window->resize(window->sizeHint().boundedTo(room));
            deleteLater();
        }
        return false;
    }
};

} // namespace

QWidget *scrolledContent(QWidget *window)
{
    auto *area = new WholeContentArea(window);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    auto *content = new QWidget(area);
    area->setWidget(content);
    auto *whole = new QVBoxLayout(window);
    whole->setContentsMargins(0, 0, 0, 0);
    whole->addWidget(area);
    window->installEventFilter(new FirstSize(window));
    return content;
}
