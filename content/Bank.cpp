#include "content/Bank.h"

void caricafrasi(Bank &)
{
}
