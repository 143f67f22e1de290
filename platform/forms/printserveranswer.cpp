#include "platform/forms/printserveranswer.h"

#include <cstring>
#include <cups/ipp.h>
#include <dlfcn.h>
#include <link.h>
#include <string>
#include <vector>

namespace platform {

namespace {

// The print server's client libraries loaded in this process, by path. Qt's
// print plugin brings one in to send the job: the one its build names
// (libcups.so.2, libcups.so.3 of the newer client, ...), never loaded here,
// so a program that never prints does not carry it and its own libraries
// from the start.
std::vector<std::string> loadedClients() {
  std::vector<std::string> found;
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void* data) {
        const char* path = info->dlpi_name;
        if (!path || !*path) return 0;
        const char* slash = std::strrchr(path, '/');
        if (std::strncmp(slash ? slash + 1 : path, "libcups.so", 10) == 0)
          static_cast<std::vector<std::string>*>(data)->push_back(path);
        return 0;
      },
      &found);
  return found;
}

// The answer to the last request of this thread, as the client keeps it: the
// newer client names it cupsGetError only, the older one cupsLastError too.
// A client that sent nothing answers OK, so the first that says otherwise
// speaks for the job.
ipp_status_t lastServerStatus() {
  using Status = ipp_status_t (*)();
  for (const std::string& path : loadedClients()) {
    void* client = dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD);
    if (!client) continue;
    ipp_status_t status = IPP_STATUS_OK;
    for (const char* name : {"cupsGetError", "cupsLastError"})
      if (auto read = reinterpret_cast<Status>(dlsym(client, name))) {
        status = read();
        break;
      }
    dlclose(client);
    if (status != IPP_STATUS_OK) return status;
  }
  return IPP_STATUS_OK;
}

}  // namespace

QString printServerRefusal(const QString& printer) {
  const ipp_status_t status = lastServerStatus();
  if (status < IPP_STATUS_ERROR_BAD_REQUEST) return {};
  switch (status) {
    case IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS:
    case IPP_STATUS_ERROR_PRINTER_IS_DEACTIVATED:
      return QStringLiteral("Tulostin %1 ei ota nyt vastaan tulosteita.").arg(printer);
    case IPP_STATUS_ERROR_NOT_FOUND:
    case IPP_STATUS_ERROR_GONE:
      return QStringLiteral("Tulostinta %1 ei löydy.").arg(printer);
    case IPP_STATUS_ERROR_FORBIDDEN:
    case IPP_STATUS_ERROR_NOT_AUTHENTICATED:
    case IPP_STATUS_ERROR_NOT_AUTHORIZED:
      return QStringLiteral("Tulostimelle %1 ei ole lupaa tulostaa.").arg(printer);
    case IPP_STATUS_ERROR_BUSY:
      return QStringLiteral("Tulostin %1 on varattu.").arg(printer);
    case IPP_STATUS_ERROR_SERVICE_UNAVAILABLE:
    case IPP_STATUS_ERROR_INTERNAL:
      return QStringLiteral("Tulostuspalvelin ei vastaa.");
    default: return QStringLiteral("Tulostin %1 ei ottanut tulostetta vastaan.").arg(printer);
  }
}

}  // namespace platform
