/*
 * Holds the status, confirmation and validation texts of the Multi-SSID page. Each is an inline
 * constexpr char array, so every file that includes this header uses one shared definition. The
 * limits in the validation texts match the edit limits in SetMssidEditLimits.
 */
#pragma once
// The texts the Multi-SSID page shows, shared by its files.

inline constexpr char kGetOkText[] = "Get OK!";
inline constexpr char kSaveOkText[] = "Save OK!";
inline constexpr char kSaveFailText[] = "Save Fail!";
inline constexpr char kSaveSsidText[] = "Save SSID...!";
inline constexpr char kDeletingText[] = "Deleting...";
inline constexpr char kDeleteFailText[] = "Delete Fail!";
inline constexpr char kNewKeyText[] = "Please check the Log or E-mail for the new security key!";
inline constexpr char kApModeWarningText[] = "If you enable Multi-SSID, AP Mode will be set to 'Access Point'!";
inline constexpr char kDeleteQuestionText[] = "Are you sure that you want to delete this SSID?";
// Tells the user that the stored security will be kept although the page cannot show it.
inline constexpr char kSecurityNotShownText[] =
    "The security of this SSID cannot be shown here: it is kept unless you change it.";
inline constexpr char kCipherChoiceText[] = "Please choose a Cipher Type for this security mode.";
inline constexpr char kNotChangedText[] = "Settings is not changed.";
inline constexpr char kRadiusNotSavedText[] = "The RADIUS server of this SSID was not saved.";
inline constexpr char kNoSsidText[] = "Please input SSID!";
inline constexpr char kBlankEdgeSsidText[] = "The first character and last character can't be blank!";
inline constexpr char kBlankEdgeText[] = "The first character and last character can't be blank.";
// 32 is also Ed_SSID's maximum length.
inline constexpr char kSsidLengthText[] = "The Max Length of SSID is 32!";
inline constexpr char kSsidCharactersText[] = "There are some invalid characters in the SSID field.Please check it.";
inline constexpr char kConfirmText[] = "Please input the confirm new password correctly!";
inline constexpr char kHexCharactersText[] = "The legal character are 0~9,A~F or a~f.";
inline constexpr char kKeyShareText[] = "Key value is used by SSID!\n\n  To change Key value affects other SSID settings.";
// The upper bound has seven digits, matching the seven-character limit on both interval edits.
inline constexpr char kIntervalText[] = "Please input a number between 300 and 9999999.";
inline constexpr char kPassPhraseShortText[] = "The Passphrase length is between 8 and 63.";
// 63 is also the maximum length of both passphrase edits.
inline constexpr char kPassPhraseLongText[] = "The max length of Passphrase is 63.";
inline constexpr char kTimeIntervalText[] = "Invalid Time Interval range!";
inline constexpr char kRadiusServerText[] = "The Radius server's IP is illegal.";
// The upper bound of five digits matches Edt_RadiusPort's maximum length.
inline constexpr char kRadiusPortText[] = "Please input a number between 1 and 65535.";
inline constexpr char kRadiusSecretEmptyText[] = "The shared secret of radius server can not be empty.";
// 64 is also Edt_RadiusSecret's maximum length.
inline constexpr char kRadiusSecretLongText[] = "The max length of secret of radius server is 64.";
