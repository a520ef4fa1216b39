#pragma once

#include <platform/db/condition.h>

#include <QSqlDatabase>
#include <QString>
#include <QVariant>

namespace platform::ui {
class FlexGrid;
}

namespace kit {

// The data work of a help grid under a text box: fills the grid with the descriptions (column 0)
// and codes (column 1, out of sight) of a master table, follows the text typed so far and takes
// the row under the cursor. The form owns, places and shows the grid. Failures are reported in
// the common error box under the method's name.
class HelpForMaster
{
public:
    virtual ~HelpForMaster() = default;

    // The code and description of the last row found or taken.
    QString getID;
    QString getSelectedDescription;

    // Moves the grid to the first row whose description begins with the text, ignoring case.
    void searchDescription(const QString &strString, platform::ui::FlexGrid *msgGrid);
    // The rows of the table meeting the condition, in the order (by the description when none
    // is given). A statement of the caller's own, with its values, replaces both. The table and
    // fields are checked names.
    void fillHelp(const QString &strTable,
                  const QString &strFieldDescription,
                  const QString &strFieldID,
                  platform::ui::FlexGrid *msgGrid,
                  const QSqlDatabase &dB,
                  const platform::db::Condition &strCondition = {},
                  const platform::db::SqlLiteral &strOrder = {},
                  const platform::db::Condition &strPreDefinedSql = {});
    // As fillHelp, always ordered by the description, with a 3500-twip description column.
    void fillMainHelp(const QString &strTable,
                      const QString &strFieldDescription,
                      const QString &strFieldID,
                      platform::ui::FlexGrid *msgGrid,
                      const QSqlDatabase &dB,
                      const platform::db::Condition &strCondition = {});
    // Takes the current row; an empty text when the grid has no rows.
    QString selectedDescription(platform::ui::FlexGrid *msgGrid);

protected:
    // 0 makes the description column as wide as the grid.
    explicit HelpForMaster(int descriptionWidth)
        : m_descriptionWidth(descriptionWidth)
    {}

private:
    void fill(const QString &sql,
              const QVariantList &values,
              const QString &descriptionField,
              const QString &codeField,
              platform::ui::FlexGrid *grid,
              const QSqlDatabase &db,
              int descriptionWidth);

    int m_descriptionWidth;
};

// The help grid of the entry forms: the description column as wide as the grid.
class clsHelpForMaster final : public HelpForMaster
{
public:
    clsHelpForMaster()
        : HelpForMaster(0)
    {}
};

// The help grid of the admission forms: the description column 3500 twips wide.
class clsHelpAdoForMaster final : public HelpForMaster
{
public:
    clsHelpAdoForMaster()
        : HelpForMaster(3500)
    {}
};

} // namespace kit
