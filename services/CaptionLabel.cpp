// SPDX-FileCopyrightText: 2026 The Frasolino developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "services/CaptionLabel.h"

#include "services/CaptionFrame.h"
#include "services/CaptionMeasure.h"
#include "services/RectangleOutline.h"

#include <QFontInfo>
#include <QGuiApplication>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QTextDocument>
#include <QWindow>

#include <algorithm>

namespace {

// CaptionFittingHeld's, in the window thread, where all widgets live.
int heldEverywhere = 0;

} // namespace

CaptionFittingHeld::CaptionFittingHeld()
{
    ++heldEverywhere;
}

CaptionFittingHeld::~CaptionFittingHeld()
{
    --heldEverywhere;
}

// The layout of a container of caption labels. It lays nothing out: Qt
// invalidates a container's layout whenever a shown child's caption, font or
// alignment changes (QWidget::updateGeometry), and that is the moment to fit
// the container's labels, at once, before the caller goes on.
class CaptionFitting final : public QLayout
{
public:
    explicit CaptionFitting(QWidget *container) : QLayout(container)
    {
        setSizeConstraint(QLayout::SetNoConstraint);
        setContentsMargins(0, 0, 0, 0);
        container->installEventFilter(this);
    }

    // The thick outlines among the container's controls, which its captions
    // stay clear of: looked up again only when its controls change, not for
    // every caption of every relayout.
    const QList<RectangleOutline *> &outlines()
    {
        if (!m_outlinesKnown && parentWidget())
            m_outlines = parentWidget()->findChildren<RectangleOutline *>(Qt::FindDirectChildrenOnly);
        m_outlinesKnown = true;
        return m_outlines;
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::ChildAdded || event->type() == QEvent::ChildRemoved)
            m_outlinesKnown = false;
        return false;
    }

    static void installOn(QWidget *container)
    {
        if (!container || dynamic_cast<CaptionFitting *>(container->layout()))
            return;
        Q_ASSERT_X(!container->layout(), "CaptionLabel", "the container of a caption label has a layout");
        new CaptionFitting(container);
    }

    void invalidate() override
    {
        QLayout::invalidate();
        if (m_fitting || heldEverywhere > 0 || !parentWidget())
            return;
        m_fitting = true;
        // Only the labels whose caption, font or alignment changed: the
        // others keep the fit they have. One hidden is fitted when it is
        // shown, at the size it is shown in.
        for (CaptionLabel *label : parentWidget()->findChildren<CaptionLabel *>(Qt::FindDirectChildrenOnly)) {
            if (!label->isHidden() && label->captionChanged())
                label->fitToCaption();
        }
        m_fitting = false;
    }

    // Holds the fitting of a container's labels while one of them takes a
    // new font that it fits itself to at once.
    class Held
    {
    public:
        explicit Held(QWidget *container)
            : m_layout(container ? dynamic_cast<CaptionFitting *>(container->layout()) : nullptr),
              m_was(m_layout && m_layout->m_fitting)
        {
            if (m_layout)
                m_layout->m_fitting = true;
        }
        ~Held()
        {
            if (m_layout)
                m_layout->m_fitting = m_was;
        }
        Held(const Held &) = delete;
        Held &operator=(const Held &) = delete;

    private:
        CaptionFitting *m_layout;
        bool m_was;
    };

    void addItem(QLayoutItem *item) override { delete item; }
    QLayoutItem *itemAt(int) const override { return nullptr; }
    QLayoutItem *takeAt(int) override { return nullptr; }
    int count() const override { return 0; }
    QSize sizeHint() const override { return {}; }

private:
    bool m_fitting = false;
    bool m_outlinesKnown = false;
    QList<RectangleOutline *> m_outlines;
};

// Fits the caption labels of a window that waited for it to come on screen
// (CaptionLabel::waitsForScreen) when it does: it watches the window's
// expose events, which the window paints after its event filters have seen
// them.
class FitOnScreen final : public QObject
{
public:
    static constexpr const char *name = "FitOnScreen";

    static void watch(QWidget *window)
    {
        QObject *watcher = window->findChild<QObject *>(QLatin1String(name), Qt::FindDirectChildrenOnly);
        if (!watcher)
            watcher = new FitOnScreen(window);
        // Again each time: a window may be given a new native window.
        if (QWindow *handle = window->windowHandle())
            handle->installEventFilter(watcher);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed()) {
            for (CaptionLabel *label : m_window->findChildren<CaptionLabel *>()) {
                if (label->m_waitingForScreen && !label->isHidden())
                    label->fitToCaption();
            }
        }
        return false;
    }

private:
    explicit FitOnScreen(QWidget *window) : QObject(window), m_window(window) { setObjectName(QLatin1String(name)); }

    QWidget *m_window;
};

namespace {

// Where a box that must grow to `need` keeps its place: the edge or centre
// that its alignment holds on to.
int grown(int start, int length, int need, bool keepEnd, bool keepCentre)
{
    if (need <= length)
        return start;
    if (keepEnd)
        return start + length - need;
    if (keepCentre)
        return start - (need - length) / 2;
    return start;
}

// Cut at the edges of the container.
QRect keptInside(QRect r, const QSize &area)
{
    if (r.left() < 0)
        r.setLeft(0);
    if (r.top() < 0)
        r.setTop(0);
    r.setWidth(std::clamp(area.width() - r.left(), 0, r.width()));
    r.setHeight(std::clamp(area.height() - r.top(), 0, r.height()));
    return r;
}

// Between a frame's caption and its lower line: moved down off the caption,
// up off the line, and drawn in a smaller font where the font it was given is
// taller than the room (a small screen, a large font setting).
QRect keptBetweenLines(QRect r, const QRect &held, const QString &caption, QFont &drawn, int dpi)
{
    if (r.height() > held.height() && held.height() > 0 && !caption.isEmpty()) {
        QFont smaller = drawn;
        smaller.setPointSizeF(drawn.pointSizeF() * held.height() / r.height());
        const QSize need = measureCaption(caption, smaller, dpi, Qt::TextSingleLine, 0).box;
        drawn = smaller;
        r.setSize({std::min(r.width(), need.width()), std::min(held.height(), need.height())});
    }
    r.moveTop(std::clamp(r.top(), held.top(), std::max(held.top(), held.bottom() + 1 - r.height())));
    return r;
}

// A caption over the inside of a thick outline (the grade screen's) is read
// clear of the line: moved in off it, never out past the top or left.
QRect keptOffOutlines(QRect r, const QList<RectangleOutline *> &outlines)
{
    for (const RectangleOutline *outline : outlines) {
        const QRect inner = outline->interior();
        if (!inner.contains(r.center()))
            continue;
        r.moveRight(std::min(r.right(), inner.right()));
        r.moveBottom(std::min(r.bottom(), inner.bottom()));
        r.moveLeft(std::max(r.left(), inner.left()));
        r.moveTop(std::max(r.top(), inner.top()));
    }
    return r;
}

} // namespace

CaptionLabel::CaptionLabel(LabelFit fit, QWidget *parent) : QLabel(parent), m_fit(fit)
{
    setWordWrap(fit == LabelFit::Wrapped);
    CaptionFitting::installOn(parent);
    // Inside a frame nothing lies behind a caption but the frame's plain
    // face (its line stays clear of what it holds): the label paints that
    // face itself, so that a new caption (the clock's tick) repaints the
    // label alone, not the frame behind it.
    if (qobject_cast<CaptionFrame *>(parent))
        setAttribute(Qt::WA_OpaquePaintEvent);
}

void CaptionLabel::fitLater()
{
    if (m_fitPending || geometry() == m_placed)
        return;
    m_fitPending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (m_fitPending)
                fitToCaption();
        },
        Qt::QueuedConnection);
}

QRect CaptionLabel::box() const
{
    // Placed from outside since this label last placed itself: that is its box now.
    return geometry() != m_placed || m_box.isNull() ? geometry() : m_box;
}

bool CaptionLabel::captionChanged() const
{
    return text() != m_fittedText || font() != m_fittedFont || alignment() != m_fittedAlignment;
}

void CaptionLabel::place(const QRect &box, const QFont &font)
{
    if (isHidden()) {
        setGeometry(box);
        setFont(font);
        return;
    }
    {
        const CaptionFitting::Held held(parentWidget());
        setFont(font);
    }
    fitTo(box);
}

void CaptionLabel::fitToCaption()
{
    fitTo(box());
}

bool CaptionLabel::waitsForScreen() const
{
    static const bool framedWhenMapped = QGuiApplication::platformName() == QLatin1String("xcb");
    if (!framedWhenMapped)
        return false;
    const QWindow *handle = window()->windowHandle();
    return !handle || !handle->isExposed();
}

void CaptionLabel::fitTo(const QRect &box)
{
    m_fitPending = false;
    m_waitingForScreen = waitsForScreen();
    if (m_waitingForScreen) {
        FitOnScreen::watch(window());
        if (geometry() != box)
            setGeometry(box);
        return;
    }
    m_fittedText = text();
    m_fittedFont = font();
    m_fittedAlignment = alignment();
    const QRect current = geometry();
    m_box = box;
    QRect wanted = fitted(m_box);
    m_drawnFont = font();
    const auto *frame = qobject_cast<const CaptionFrame *>(parentWidget());
    if (frame && !frame->heldArea().isEmpty() && (m_fit == LabelFit::Caption || m_fit == LabelFit::CentredCaption))
        wanted = keptBetweenLines(wanted, frame->heldArea(), text(), m_drawnFont, logicalDpiY());
    // Last, whatever else moved it: never past the edges of its container.
    if (QWidget *container = parentWidget()) {
        if (auto *fitting = dynamic_cast<CaptionFitting *>(container->layout()))
            wanted = keptOffOutlines(wanted, fitting->outlines());
        wanted = keptInside(wanted, container->size());
    }
    m_placed = wanted;
    if (wanted != current)
        setGeometry(wanted);
}

// A caption the label lays out itself; anything else is measured by QLabel,
// among it no caption at all (QLabel's size for it depends on whether there
// ever was one).
bool CaptionLabel::plainCaption() const
{
    if (text().isEmpty())
        return false;
    const bool plain = textFormat() == Qt::PlainText || (textFormat() == Qt::AutoText && !Qt::mightBeRichText(text()));
    return plain && !buddy() && !(textInteractionFlags() & Qt::TextSelectableByMouse)
           && !(textInteractionFlags() & Qt::TextSelectableByKeyboard);
}

// QLabel's own rule for a caption of plain text in a width, each text layout
// taken from the shared measures: QLabel lays the caption out three times for
// its size hint. A caption that is not wrapped takes the same size in any
// width.
QSize CaptionLabel::captionSize(int width) const
{
    const Qt::Alignment align =
        QStyle::visualAlignment(text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight, alignment());
    const int flags = int(align & ~(Qt::AlignVCenter | Qt::AlignHCenter));
    const int dpi = logicalDpiY();
    const QMargins margins = contentsMargins();
    const QSize marginsSize(margins.left() + margins.right(), margins.top() + margins.bottom());
    int hextra = 2 * margin();
    int vextra = hextra;
    int indent = this->indent();
    const bool framed = indent < 0 && frameWidth();
    // The caption on one line: its size unwrapped, and the "x" a frame indents by.
    const CaptionMeasure line = !wordWrap() || framed ? measureCaption(text(), font(), dpi, flags, 0)
                                                      : CaptionMeasure{};
    if (framed)
        indent = line.xAdvance - 2 * margin();
    if (indent > 0) {
        if (align & (Qt::AlignLeft | Qt::AlignRight))
            hextra += indent;
        if (align & (Qt::AlignTop | Qt::AlignBottom))
            vextra += indent;
    }
    QSize box = line.box;
    if (wordWrap()) {
        if (minimumWidth() > 0)
            width = std::max(width, minimumWidth());
        box = measureCaption(text(), font(), dpi, flags | Qt::TextWordWrap, width - hextra - marginsSize.width()).box;
    }
    return (QSize(box.width() + hextra, box.height() + vextra) + marginsSize).expandedTo(minimumSize());
}

QSize CaptionLabel::sizeHint() const
{
    // A wrapped caption's natural width is QLabel's search among widths.
    if (wordWrap() || !plainCaption())
        return QLabel::sizeHint();
    ensurePolished();
    return captionSize(0);
}

int CaptionLabel::heightForWidth(int width) const
{
    if (!wordWrap() || !plainCaption())
        return QLabel::heightForWidth(width);
    ensurePolished();
    return captionSize(width).height();
}

QRect CaptionLabel::fitted(const QRect &box)
{
    const Qt::Alignment align = alignment();
    switch (m_fit) {
    case LabelFit::Caption:
        return {box.topLeft(), text().isEmpty() ? QSize(0, 0) : sizeHint()};
    case LabelFit::CentredCaption: {
        QRect r(QPoint(0, 0), sizeHint());
        r.moveCenter(box.center());
        return r;
    }
    case LabelFit::Wrapped: {
        return {box.left(), box.top(), box.width(), std::max(box.height(), heightForWidth(box.width()))};
    }
    case LabelFit::Box:
        break;
    }
    const QSize need = sizeHint();
    const int left = grown(box.left(), box.width(), need.width(), align & Qt::AlignRight, align & Qt::AlignHCenter);
    const int top = grown(box.top(), box.height(), need.height(), align & Qt::AlignBottom, align & Qt::AlignVCenter);
    return {left, top, std::max(box.width(), need.width()), std::max(box.height(), need.height())};
}

void CaptionLabel::moveEvent(QMoveEvent *event)
{
    QLabel::moveEvent(event);
    fitLater();
}

void CaptionLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    fitLater();
}

void CaptionLabel::showEvent(QShowEvent *event)
{
    QLabel::showEvent(event);
    fitToCaption();
}

// A caption takes the focus only to be spoken (SpokenFocus::park, at every
// answer's feedback). QLabel would build a text document for selecting its
// text by keyboard at each focus, which the caption's next text throws away
// again; a caption offers no selection.
void CaptionLabel::focusInEvent(QFocusEvent *event)
{
    QFrame::focusInEvent(event);
}

// URW Bookman, our Bookman Old Style, has a light and a demibold face only, so
// the heavy credit lines of the start screen would look just like its
// semibold title. A caption sized to its text whose font resolves lighter than
// asked is drawn with an outline as thick as the missing weight.
int CaptionLabel::syntheticWeight() const
{
    if (m_fit != LabelFit::Caption && m_fit != LabelFit::CentredCaption)
        return 0;
    return qMax(0, font().weight() - QFontInfo(font()).weight());
}

void CaptionLabel::paintEvent(QPaintEvent *event)
{
    if (testAttribute(Qt::WA_OpaquePaintEvent) && !autoFillBackground())
        QPainter(this).fillRect(rect(), parentWidget()->palette().color(QPalette::Window));
    if (m_drawnFont != font()) {
        QPainter painter(this);
        painter.setFont(m_drawnFont);
        painter.setPen(palette().color(foregroundRole()));
        painter.drawText(rect(), int(alignment()), text());
        return;
    }
    const int missing = syntheticWeight();
    if (missing < 100) {
        QLabel::paintEvent(event);
        return;
    }
    const QFontMetricsF metrics(font());
    const QPointF origin((width() - metrics.horizontalAdvance(text())) / 2,
                         (height() - metrics.height()) / 2 + metrics.ascent());
    QPainterPath caption;
    caption.addText(origin, font(), text());
    const QColor ink = palette().color(foregroundRole());
    // A heavy face has stems about 6 % of the em thicker than a demibold one.
    const double thickening = QFontInfo(font()).pixelSize() * 0.06 * missing / 300.0;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(ink, thickening, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(ink);
    painter.drawPath(caption);
}

void CaptionLabel::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

void CaptionLabel::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
}

void CaptionLabel::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
}
