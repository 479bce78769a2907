#include "results/FRM_ERRORI.h"

#include "exercise/Modulo1.h"
#include "services/Platform.h"

#include <QLabel>

FRM_ERRORI::FRM_ERRORI(Modulo1 &state, Platform &platform, QWidget *exerciseScreen)
    : QWidget(exerciseScreen, Qt::Window), m_state(state), m_platform(platform)
{
    setObjectName(QStringLiteral("FRM_ERRORI"));
    setWindowTitle(QStringLiteral("Form2"));
    setAttribute(Qt::WA_DeleteOnClose);
    for (int k = 1; k <= rowCount; ++k) {
        auto *count = new QLabel(QStringLiteral("Label1"), this);
        count->setObjectName(QStringLiteral("RR%1").arg(k));
        m_RR[k - 1] = count;
    }
}

QLabel *FRM_ERRORI::RR(int k) const
{
    return (k >= 1 && k <= rowCount) ? m_RR[k - 1] : nullptr;
}
