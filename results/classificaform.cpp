#include "results/classificaform.h"

#include "exercise/Modulo1.h"
#include "services/Platform.h"

classificaform::classificaform(Modulo1 &state, Platform &platform, QWidget *owner)
    : QDialog(owner), m_state(state), m_platform(platform)
{
    setObjectName(QStringLiteral("classificaform"));
    setWindowTitle(QStringLiteral("Form1"));
}
