#include "services/Ridimschermo.h"

#include "services/Twips.h"

#include <QScreen>

namespace {

void place(QWidget *control, double left, double top, double width, double height, double points)
{
    control->setGeometry(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
    if (points > 0) {
        QFont font = control->font();
        font.setPointSizeF(points);
        control->setFont(font);
    }
}

} // namespace

void Ridimschermo::preparaelenco()
{
    const auto size = static_cast<std::size_t>(numcontrolli) + 1;
    controlli.assign(size, nullptr);
    sinistra.assign(size, 0);
    sopra.assign(size, 0);
    larghezza.assign(size, 0);
    altezza.assign(size, 0);
    dimcarattere.assign(size, 0);
}

void Ridimschermo::adattaschermo()
{
    if (!finestra)
        return;
    finestra->setWindowState(finestra->windowState() | Qt::WindowMaximized);
    larghezzainiziale = pixelsToTwips(finestra->frameGeometry().width());
    altezzainiziale = pixelsToTwips(finestra->frameGeometry().height());
    for (int i = 1; i <= numcontrolli; ++i) {
        QWidget *c = controlli[i];
        if (!c)
            continue;
        const QRect g = c->geometry();
        sinistra[i] = pixelsToTwips(g.x());
        sopra[i] = pixelsToTwips(g.y());
        larghezza[i] = pixelsToTwips(g.width());
        altezza[i] = pixelsToTwips(g.height());
        dimcarattere[i] = c->font().pointSizeF();
    }
    const QScreen *screen = finestra->screen();
    const QRect area = screen->availableGeometry();
    const double fx = pixelsToTwips(area.width()) / larghezzainiziale;
    const double fy = pixelsToTwips(area.height()) / altezzainiziale;
    for (int i = 1; i <= numcontrolli; ++i) {
        if (QWidget *c = controlli[i])
            place(c, sinistra[i] * fx, sopra[i] * fy, larghezza[i] * fx, altezza[i] * fy, dimcarattere[i] * fy);
    }
    finestra->move(area.topLeft());
}

void Ridimschermo::ridimensiona()
{
    if (!finestra || larghezzainiziale <= 0 || altezzainiziale <= 0)
        return;
    const QRect outer = finestra->frameGeometry();
    if (finestra->isMinimized() || outer.width() <= 0 || outer.height() <= 0)
        return;
    const double fx = pixelsToTwips(outer.width()) / larghezzainiziale;
    const double fy = pixelsToTwips(outer.height()) / altezzainiziale;
    for (int i = 1; i <= numcontrolli; ++i) {
        if (QWidget *c = controlli[i])
            place(c, sinistra[i] * fx, sopra[i] * fy, larghezza[i] * fx, altezza[i] * fy, dimcarattere[i] * fy);
    }
}

void Ridimschermo::registra(QWidget *window, const QList<QWidget *> &controls)
{
    numcontrolli = static_cast<int>(controls.size());
    preparaelenco();
    finestra = window;
    for (int i = 1; i <= numcontrolli; ++i)
        controlli[i] = controls[i - 1];
    adattaschermo();
}
