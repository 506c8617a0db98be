#include "features/dashboard/dashboard_cards.h"

#include "moc_dashboard_cards.cpp"
