/*
 * Finds the table row whose file is the same one on disk as the given path, however either is
 * spelled, and makes it the view's current row.
 */
#include "ResultSelection.h"

#include <QTableView>
#include <system_error>

#include "ClassTableModel.h"
#include "ResultsWindow.h"

namespace quil {

bool SelectResultFile(ResultsWindow& window, const std::filesystem::path& file)
{
    for (int row = 0; row < window.Table()->rowCount(); ++row) {
        std::error_code error;
        if (!std::filesystem::equivalent(window.Table()->At(row).file, file, error))
            continue;
        const QModelIndex shown = window.Filter()->mapFromSource(window.Table()->index(row, 0));
        // The filter may hide the row found, which then has no place in the view.
        if (!shown.isValid())
            return false;
        window.View()->setCurrentIndex(shown);
        window.View()->scrollTo(shown);
        return true;
    }
    return false;
}

}  // namespace quil
