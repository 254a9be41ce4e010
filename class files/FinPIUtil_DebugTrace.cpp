/*
 * Discards a trace message and its arguments, producing no output.
 */
#include "FinPIUtil.h"

void FinPIUtil::DebugTrace(const char*, int, const char*, ...) {}
