#include "start/Formaiuto.h"

Formaiuto::Formaiuto(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Formaiuto"));
    setAttribute(Qt::WA_DeleteOnClose);
}
