;Language: Azerbaijani, Latin (1068), for Zemiko's installer
!insertmacro LANGFILE "Azerbaijani" "Azerbaijani" "Azərbaycanca" "Azerbaycanca"

!ifdef MUI_WELCOMEPAGE
  ${LangFileString} MUI_TEXT_WELCOME_INFO_TITLE "$(^NameDA) quraşdırılmasına xoş gəlmisiniz"
  ${LangFileString} MUI_TEXT_WELCOME_INFO_TEXT "Bu proqram $(^NameDA) proqramını kompüterinizə quraşdıracaq.$\r$\n$\r$\n$_CLICK"
!endif
!ifdef MUI_UNWELCOMEPAGE
  ${LangFileString} MUI_UNTEXT_WELCOME_INFO_TITLE "$(^NameDA) silinməsinə xoş gəlmisiniz"
  ${LangFileString} MUI_UNTEXT_WELCOME_INFO_TEXT "Bu proqram $(^NameDA) proqramını kompüterinizdən siləcək.$\r$\n$\r$\nBaşlamazdan əvvəl $(^NameDA) proqramını bağlayın.$\r$\n$\r$\n$_CLICK"
!endif
!ifdef MUI_LICENSEPAGE
  ${LangFileString} MUI_TEXT_LICENSE_TITLE "Lisenziya"
  ${LangFileString} MUI_TEXT_LICENSE_SUBTITLE "$(^NameDA) quraşdırılmazdan əvvəl istifadə şərtlərini oxuyun."
  ${LangFileString} MUI_INNERTEXT_LICENSE_BOTTOM "Şərtləri qəbul edirsinizsə, davam etmək üçün Razıyam düyməsini basın. $(^NameDA) yalnız şərtlər qəbul olunduqda quraşdırılır."
  ${LangFileString} MUI_INNERTEXT_LICENSE_BOTTOM_CHECKBOX "Şərtləri qəbul edirsinizsə, aşağıdakı qutunu işarələyin. $(^NameDA) yalnız şərtlər qəbul olunduqda quraşdırılır. $_CLICK"
  ${LangFileString} MUI_INNERTEXT_LICENSE_BOTTOM_RADIOBUTTONS "Şərtləri qəbul edirsinizsə, aşağıda birinci seçimi seçin. $(^NameDA) yalnız şərtlər qəbul olunduqda quraşdırılır. $_CLICK"
!endif
!ifdef MUI_UNLICENSEPAGE
  ${LangFileString} MUI_UNTEXT_LICENSE_TITLE "Lisenziya"
  ${LangFileString} MUI_UNTEXT_LICENSE_SUBTITLE "$(^NameDA) silinməzdən əvvəl istifadə şərtlərini oxuyun."
  ${LangFileString} MUI_UNINNERTEXT_LICENSE_BOTTOM "Şərtləri qəbul edirsinizsə, davam etmək üçün Razıyam düyməsini basın."
  ${LangFileString} MUI_UNINNERTEXT_LICENSE_BOTTOM_CHECKBOX "Şərtləri qəbul edirsinizsə, aşağıdakı qutunu işarələyin. $_CLICK"
  ${LangFileString} MUI_UNINNERTEXT_LICENSE_BOTTOM_RADIOBUTTONS "Şərtləri qəbul edirsinizsə, aşağıda birinci seçimi seçin. $_CLICK"
!endif
!ifdef MUI_LICENSEPAGE | MUI_UNLICENSEPAGE
  ${LangFileString} MUI_INNERTEXT_LICENSE_TOP "Qalan hissəni görmək üçün Page Down düyməsini basın."
!endif
!ifdef MUI_COMPONENTSPAGE
  ${LangFileString} MUI_TEXT_COMPONENTS_TITLE "Seçimlər"
  ${LangFileString} MUI_TEXT_COMPONENTS_SUBTITLE "$(^NameDA) ilə nələrin quraşdırılacağını seçin."
!endif
!ifdef MUI_UNCOMPONENTSPAGE
  ${LangFileString} MUI_UNTEXT_COMPONENTS_TITLE "Seçimlər"
  ${LangFileString} MUI_UNTEXT_COMPONENTS_SUBTITLE "$(^NameDA) ilə nələrin silinəcəyini seçin."
!endif
!ifdef MUI_COMPONENTSPAGE | MUI_UNCOMPONENTSPAGE
  ${LangFileString} MUI_INNERTEXT_COMPONENTS_DESCRIPTION_TITLE "Təsvir"
  !ifndef NSIS_CONFIG_COMPONENTPAGE_ALTERNATIVE
    ${LangFileString} MUI_INNERTEXT_COMPONENTS_DESCRIPTION_INFO "Təsvirini görmək üçün siçanı seçimin üzərinə gətirin."
  !else
    ${LangFileString} MUI_INNERTEXT_COMPONENTS_DESCRIPTION_INFO "Təsvirini görmək üçün seçimi seçin."
  !endif
!endif
!ifdef MUI_DIRECTORYPAGE
  ${LangFileString} MUI_TEXT_DIRECTORY_TITLE "Quraşdırma qovluğu"
  ${LangFileString} MUI_TEXT_DIRECTORY_SUBTITLE "$(^NameDA) quraşdırılacağı qovluğu seçin."
!endif
!ifdef MUI_UNDIRECTORYPAGE
  ${LangFileString} MUI_UNTEXT_DIRECTORY_TITLE "Silinəcək qovluq"
  ${LangFileString} MUI_UNTEXT_DIRECTORY_SUBTITLE "$(^NameDA) silinəcəyi qovluğu seçin."
!endif
!ifdef MUI_INSTFILESPAGE
  ${LangFileString} MUI_TEXT_INSTALLING_TITLE "Quraşdırılır"
  ${LangFileString} MUI_TEXT_INSTALLING_SUBTITLE "$(^NameDA) quraşdırılır, bir az gözləyin."
  ${LangFileString} MUI_TEXT_FINISH_TITLE "Quraşdırma başa çatdı"
  ${LangFileString} MUI_TEXT_FINISH_SUBTITLE "Quraşdırma uğurla başa çatdı."
  ${LangFileString} MUI_TEXT_ABORT_TITLE "Quraşdırma dayandırıldı"
  ${LangFileString} MUI_TEXT_ABORT_SUBTITLE "Quraşdırma başa çatmadı."
!endif
!ifdef MUI_UNINSTFILESPAGE
  ${LangFileString} MUI_UNTEXT_UNINSTALLING_TITLE "Silinir"
  ${LangFileString} MUI_UNTEXT_UNINSTALLING_SUBTITLE "$(^NameDA) silinir, bir az gözləyin."
  ${LangFileString} MUI_UNTEXT_FINISH_TITLE "Silmə başa çatdı"
  ${LangFileString} MUI_UNTEXT_FINISH_SUBTITLE "Silmə uğurla başa çatdı."
  ${LangFileString} MUI_UNTEXT_ABORT_TITLE "Silmə dayandırıldı"
  ${LangFileString} MUI_UNTEXT_ABORT_SUBTITLE "Silmə başa çatmadı."
!endif
!ifdef MUI_FINISHPAGE
  ${LangFileString} MUI_TEXT_FINISH_INFO_TITLE "$(^NameDA) quraşdırıldı"
  ${LangFileString} MUI_TEXT_FINISH_INFO_TEXT "$(^NameDA) kompüterinizə quraşdırıldı.$\r$\n$\r$\nBağlamaq üçün Hazır düyməsini basın."
  ${LangFileString} MUI_TEXT_FINISH_INFO_REBOOT "$(^NameDA) quraşdırılmasını bitirmək üçün kompüter yenidən başladılmalıdır. İndi yenidən başladılsın?"
!endif
!ifdef MUI_UNFINISHPAGE
  ${LangFileString} MUI_UNTEXT_FINISH_INFO_TITLE "$(^NameDA) silindi"
  ${LangFileString} MUI_UNTEXT_FINISH_INFO_TEXT "$(^NameDA) kompüterinizdən silindi.$\r$\n$\r$\nBağlamaq üçün Hazır düyməsini basın."
  ${LangFileString} MUI_UNTEXT_FINISH_INFO_REBOOT "$(^NameDA) silinməsini bitirmək üçün kompüter yenidən başladılmalıdır. İndi yenidən başladılsın?"
!endif
!ifdef MUI_FINISHPAGE | MUI_UNFINISHPAGE
  ${LangFileString} MUI_TEXT_FINISH_REBOOTNOW "İndi yenidən başlat"
  ${LangFileString} MUI_TEXT_FINISH_REBOOTLATER "Sonra özüm yenidən başladacağam"
  ${LangFileString} MUI_TEXT_FINISH_RUN "$(^NameDA) &başlat"
  ${LangFileString} MUI_TEXT_FINISH_SHOWREADME "&Oxu məni faylını göstər"
  ${LangFileString} MUI_BUTTONTEXT_FINISH "&Hazır"
!endif
!ifdef MUI_STARTMENUPAGE
  ${LangFileString} MUI_TEXT_STARTMENU_TITLE "Başlat menyusunda qovluq"
  ${LangFileString} MUI_TEXT_STARTMENU_SUBTITLE "$(^NameDA) qısayolları üçün Başlat menyusunda qovluq seçin."
  ${LangFileString} MUI_INNERTEXT_STARTMENU_TOP "Proqramın qısayolları üçün Başlat menyusunda qovluq seçin və ya yeni qovluğun adını yazın."
  ${LangFileString} MUI_INNERTEXT_STARTMENU_CHECKBOX "Qısayol yaratma"
!endif
!ifdef MUI_UNCONFIRMPAGE
  ${LangFileString} MUI_UNTEXT_CONFIRM_TITLE "$(^NameDA) silinməsi"
  ${LangFileString} MUI_UNTEXT_CONFIRM_SUBTITLE "$(^NameDA) kompüterinizdən silinir."
!endif
!ifdef MUI_ABORTWARNING
  ${LangFileString} MUI_TEXT_ABORTWARNING "$(^Name) quraşdırılmasından çıxmaq istəyirsiniz?"
!endif
!ifdef MUI_UNABORTWARNING
  ${LangFileString} MUI_UNTEXT_ABORTWARNING "$(^Name) silinməsindən çıxmaq istəyirsiniz?"
!endif
