#pragma once

#include "framework/security/player_prefs_aes.h"
#include "framework/util/event_data.h"

namespace tallygrid {

// An observable value that is kept in the encrypted preferences, through `Getter` and `Setter`. The stored
// value is read once, on construction.
template <class T, T (*Getter)(const std::string&, T), void (*Setter)(const std::string&, T)>
class ESData : public EventData<T> {
public:
    ESData(std::string name, T defaultValue, bool autoSave) : AutoSave(autoSave), _name(std::move(name)) {
        if (PlayerPrefsAES::hasKey(_name)) {
            EventData<T>::SetValue(Load());
        } else {
            SetValue(defaultValue);
        }
    }

    // Whether an assignment is stored at once, after the listeners have run. One made through the base class
    // never is.
    bool AutoSave;

    const std::string& Name() const { return _name; }

    void SetValue(T value) {
        EventData<T>::SetValue(value);
        if (AutoSave) Save();
    }

    void Save() const { Setter(_name, this->Value()); }
    T Load() const { return Getter(_name, T()); }

private:
    std::string _name;
};

using ESBool = ESData<bool, PlayerPrefsAES::GetBool, PlayerPrefsAES::SetBool>;
using ESDouble = ESData<double, PlayerPrefsAES::GetDouble, PlayerPrefsAES::SetDouble>;
using ESFloat = ESData<float, PlayerPrefsAES::GetFloat, PlayerPrefsAES::SetFloat>;
using ESInt = ESData<int, PlayerPrefsAES::GetInt, PlayerPrefsAES::SetInt>;
using ESLong = ESData<std::int64_t, PlayerPrefsAES::GetLong, PlayerPrefsAES::SetLong>;

}  // namespace tallygrid
