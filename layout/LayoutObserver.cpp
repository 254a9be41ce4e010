/*
 * Gives the class's static observer pointer its storage, initially null.
 */
#include "LayoutObserver.h"

LayoutObserver* LayoutObserver::installed_ = nullptr;
