#pragma once

#include <kit/MasterForm.h>

class QLineEdit;

namespace masters {

class clsRoom;
struct RoomBeds;

// The rooms of the wards: name, short name, ward, daily rate and the range of bed numbers.
// Saving a room makes its beds match the range, in the same transaction.
class frmRoom final : public kit::MasterForm
{
    Q_OBJECT

public:
    explicit frmRoom(QWidget *parent = nullptr);

protected:
    void openSources(const QSqlDatabase &cn) override;
    void newRow() override;
    void rowShown() override;
    void cancelRow() override;
    void checkOwnRules(Findings &findings) override;
    void beforeWrite() override;
    void writeRow() override;

private:
    void txtRoomType_KeyPress(int &KeyAscii);
    RoomBeds bedsOnScreen() const;

    QLineEdit *txtRoomType;
    clsRoom *m_room = nullptr;
};

} // namespace masters
