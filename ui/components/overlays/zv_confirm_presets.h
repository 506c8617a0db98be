#pragma once

#include "zv_overlays.h"

#include <QString>

/** The question asked before a file is deleted: its name under "Supprimer ce fichier ?", a red "Supprimer". */
[[nodiscard]] ZvConfirmOptions zvDeleteFileConfirm(const QString& fileName);
