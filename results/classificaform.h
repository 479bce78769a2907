#pragma once

#include <QDialog>

struct Modulo1;
struct Platform;

// The grade screen. Constructing it loads it: it grades the series that just
// ended (state.voto 1..5; 6 grades nothing), updates the standings and the
// best time from the shared state, and fills its labels. Callers show it
// modally with exec(); "PROSEGUI" starts the next series and closes it.
class classificaform : public QDialog
{
    Q_OBJECT
public:
    classificaform(Modulo1 &state, Platform &platform, QWidget *owner);

private:
    Modulo1 &m_state;
    Platform &m_platform;
};
