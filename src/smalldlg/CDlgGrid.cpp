/*
 * Copies two sets of count, distances and name plus one option from m_data into the controls when
 * the dialog opens, and back when OK is pressed. Until then m_data keeps its old values.
 */
#include "smalldlg/CDlgGrid.h"

namespace {
enum : int {
    kCount1 = 1367, kDistances1 = 1369, kName1 = 1371,
    kCount2 = 1374, kDistances2 = 1377, kName2 = 1379,
    kOption = 1380,
};
} // namespace

bool CDlgGrid::onInitDialog() {
    setItemText(kCount1, std::to_wstring(m_data.count1));
    setItemText(kDistances1, m_data.distances1.str());
    setItemText(kName1, m_data.name1.str());
    setItemText(kCount2, std::to_wstring(m_data.count2));
    setItemText(kDistances2, m_data.distances2.str());
    setItemText(kName2, m_data.name2.str());
    setChecked(kOption, m_data.option ? 1 : 0);
    return true;
}

void CDlgGrid::onOK() {
    m_data.count1 = Qvx_String(itemText(kCount1)).toInt();
    m_data.distances1 = itemText(kDistances1);
    m_data.name1 = itemText(kName1);
    m_data.count2 = Qvx_String(itemText(kCount2)).toInt();
    m_data.distances2 = itemText(kDistances2);
    m_data.name2 = itemText(kName2);
    // Only state 1 counts as checked; any other state is stored as false.
    m_data.option = isChecked(kOption) == 1;
    endDialog(ui::id::Ok);
}
