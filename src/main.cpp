/*
 * Runs DRIVER on the real machine and returns its result as exit status.
 */
#include "driver.h"
#include "platform/posix_system.h"

int main() {
  tivor::PosixSystem system{TIVOR_PRINTER_DEVICE, TIVOR_SERIAL_DEVICE};
  return tivor::DRIVER(system);
}
