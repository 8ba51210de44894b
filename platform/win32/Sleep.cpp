/*
 * Blocks the calling thread for the given number of milliseconds.
 */
#include "Sleep.h"

#include <chrono>
#include <thread>

namespace win32 {

void Sleep(DWORD milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }

} // namespace win32
