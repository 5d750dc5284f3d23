#include "app/Module1Texts.h"

#include "framework/Localization.h"

using namespace Qt::StringLiterals;

namespace Module1 {

QString kOtsiYkkoset(const QString& language)
{
    return fw::LocalizedText(u"Module1.kOtsiYkkoset"_s,
                             u"Ones"_s, language);
}

QString kOtsiKakkoset(const QString& language)
{
    return fw::LocalizedText(u"Module1.kOtsiKakkoset"_s,
                             u"Twos"_s, language);
}

QString kOtsiKolmoset(const QString& language)
{
    return fw::LocalizedText(u"Module1.kOtsiKolmoset"_s,
                             u"Threes"_s, language);
}

QString kOtsiNeloset(const QString& language)
{
    return fw::LocalizedText(u"Module1.kOtsiNeloset"_s,
                             u"Fours"_s, language);
}

QString kOtsiViitoset(const QString& language)
{
    return fw::LocalizedText(u"Module1.kOtsiViitoset"_s,
                             u"Fives"_s, language);
}

QString kOtsiKuutoset(const QString& language)
{
    return fw::LocalizedText(u"Module1.kOtsiKuutoset"_s,
                             u"Sixes"_s, language);
}

QString kOtsiBonus(const QString& language)
{
    return fw::LocalizedText(u"Module1.kOtsiBonus"_s,
                             u"Bonus"_s, language);
}

QString kOtsiYlakerta(const QString& language)
{
    return fw::LocalizedText(u"Module1.kOtsiYlakerta"_s,
                             u"Upper Sec"_s, language);
}

QString kOtsiPari(const QString& language)
{
    return fw::LocalizedText(u"Module1.kOtsiPari"_s,
                             u"Pair"_s, language);
}

QString kOtsi2Paria(const QString& language)
{
    return fw::LocalizedText(u"Module1.kOtsi2Paria"_s,
                             u"Two Pairs"_s, language);
}

QString kOtsiKolmiluku(const QString& language)
{
    return fw::LocalizedText(u"Module1.kOtsiKolmiluku"_s,
                             u"Three of a Kind"_s, language);
}

QString kOtsiNeliluku(const QString& language)
{
    return fw::LocalizedText(u"Module1.kOtsiNeliluku"_s,
                             u"Four of a Kind"_s, language);
}

QString kOtsiPSuora(const QString& language)
{
    return fw::LocalizedText(u"Module1.kOtsiPSuora"_s,
                             u"Small Straight"_s, language);
}

QString kOtsiSSuora(const QString& language)
{
    return fw::LocalizedText(u"Module1.kOtsiSSuora"_s,
                             u"Large Straight"_s, language);
}

QString kOtsiMokki(const QString& language)
{
    return fw::LocalizedText(u"Module1.kOtsiMokki"_s,
                             u"House"_s, language);
}

QString kOtsiSattuma(const QString& language)
{
    return fw::LocalizedText(u"Module1.kOtsiSattuma"_s,
                             u"Chance"_s, language);
}

QString kOtsiZorvo(const QString& language)
{
    return fw::LocalizedText(u"Module1.kOtsiZorvo"_s,
                             u"Zorvo"_s, language);
}

QString kOtsiYhteensa(const QString& language)
{
    return fw::LocalizedText(u"Module1.kOtsiYhteensa"_s,
                             u"Total Score"_s, language);
}

QString kMenuAbout(const QString& language)
{
    return fw::LocalizedText(u"Module1.kMenuAbout"_s,
                             u"About Zorvo…"_s, language);
}

QString kMenuFile(const QString& language)
{
    return fw::LocalizedText(u"Module1.kMenuFile"_s,
                             u"File"_s, language);
}

QString kMenuUusiPeli(const QString& language)
{
    return fw::LocalizedText(u"Module1.kMenuUusiPeli"_s,
                             u"New Game"_s, language);
}

QString kMenuLopeta(const QString& language)
{
    return fw::LocalizedText(u"Module1.kMenuLopeta"_s,
                             u"Quit"_s, language);
}

QString kMenuEdit(const QString& language)
{
    return fw::LocalizedText(u"Module1.kMenuEdit"_s,
                             u"Edit"_s, language);
}

QString kMenuPeru(const QString& language)
{
    return fw::LocalizedText(u"Module1.kMenuPeru"_s,
                             u"Undo"_s, language);
}

QString kMenuLeikkaa(const QString& language)
{
    return fw::LocalizedText(u"Module1.kMenuLeikkaa"_s,
                             u"Cut"_s, language);
}

QString kMenuKopioi(const QString& language)
{
    return fw::LocalizedText(u"Module1.kMenuKopioi"_s,
                             u"Copy"_s, language);
}

QString kMenuSijoita(const QString& language)
{
    return fw::LocalizedText(u"Module1.kMenuSijoita"_s,
                             u"Paste"_s, language);
}

QString kMenuPoista(const QString& language)
{
    return fw::LocalizedText(u"Module1.kMenuPoista"_s,
                             u"Clear"_s, language);
}

QString kMenuNaytaTuloslista(const QString& language)
{
    return fw::LocalizedText(u"Module1.kMenuNaytaTuloslista"_s,
                             u"Show High Scores"_s, language);
}

QString kMenuAnnaVihje(const QString& language)
{
    return fw::LocalizedText(u"Module1.kMenuAnnaVihje"_s,
                             u"Hint"_s, language);
}

QString kMenuApuValikko(const QString& language)
{
    return fw::LocalizedText(u"Module1.kMenuApuValikko"_s,
                             u"Extra"_s, language);
}

QString kMenuZorvonOhjeet(const QString& language)
{
    return fw::LocalizedText(u"Module1.kMenuZorvonOhjeet"_s,
                             u"Zorvo Help"_s, language);
}

QString kMenuSijoitaSuosituksenMukaan(const QString& language)
{
    return fw::LocalizedText(u"Module1.kMenuSijoitaSuosituksenMukaan"_s,
                             u"Place Where Hinted"_s, language);
}

QString kMenuSuljeIkkuna(const QString& language)
{
    return fw::LocalizedText(u"Module1.kMenuSuljeIkkuna"_s,
                             u"Close Window"_s, language);
}

QString kTekstiPelaajamaara(const QString& language)
{
    return fw::LocalizedText(u"Module1.kTekstiPelaajamaara"_s,
                             u"Number of Players:"_s, language);
}

QString kTekstiPelaaja(const QString& language)
{
    return fw::LocalizedText(u"Module1.kTekstiPelaaja"_s,
                             u"Player"_s, language);
}

QString kTekstiPelit(const QString& language)
{
    return fw::LocalizedText(u"Module1.kTekstiPelit"_s,
                             u"Plays"_s, language);
}

QString kTekstiHeitto1(const QString& language)
{
    return fw::LocalizedText(u"Module1.kTekstiHeitto1"_s,
                             u"First roll"_s, language);
}

QString kTekstiHeitto2(const QString& language)
{
    return fw::LocalizedText(u"Module1.kTekstiHeitto2"_s,
                             u"Second roll"_s, language);
}

QString kTekstiHeitto3(const QString& language)
{
    return fw::LocalizedText(u"Module1.kTekstiHeitto3"_s,
                             u"Third roll"_s, language);
}

QString kTekstiValitsePidettavat(const QString& language)
{
    return fw::LocalizedText(u"Module1.kTekstiValitsePidettavat"_s,
                             u"Choose which you hold"_s, language);
}

QString kTekstiValitseMihinSijoitat(const QString& language)
{
    return fw::LocalizedText(u"Module1.kTekstiValitseMihinSijoitat"_s,
                             u"Choose the play"_s, language);
}

QString kTekstiPeliLoppui(const QString& language)
{
    return fw::LocalizedText(u"Module1.kTekstiPeliLoppui"_s,
                             u"The Game is over."_s, language);
}

QString kTekstiVoitti(const QString& language)
{
    return fw::LocalizedText(u"Module1.kTekstiVoitti"_s,
                             u"won"_s, language);
}

QString kTekstiOnnittelut(const QString& language)
{
    return fw::LocalizedText(u"Module1.kTekstiOnnittelut"_s,
                             u"Congratulations"_s, language);
}

QString kTekstiVaaraPaikka(const QString& language)
{
    return fw::LocalizedText(u"Module1.kTekstiVaaraPaikka"_s,
                             u"You cannot put it there, choose another place!"_s, language);
}

QString kTekstiHeitaEnsin(const QString& language)
{
    return fw::LocalizedText(u"Module1.kTekstiHeitaEnsin"_s,
                             u"Roll your dice first!"_s, language);
}

QString kTekstiPidossa(const QString& language)
{
    return fw::LocalizedText(u"Module1.kTekstiPidossa"_s,
                             u"Hold"_s, language);
}

QString kTekstiMilloinTulosKirjattu(const QString& language)
{
    return fw::LocalizedText(u"Module1.kTekstiMilloinTulosKirjattu"_s,
                             u"Date of the score"_s, language);
}

QString kTekstiNoppienLukkojenNappainoikotiet(const QString& language)
{
    return fw::LocalizedText(u"Module1.kTekstiNoppienLukkojenNappainoikotiet"_s,
                             u"Shortcut to Hold Dice"_s, language);
}

QString kTekstiAnnapelaajalle(const QString& language)
{
    return fw::LocalizedText(u"Module1.kTekstiAnnapelaajalle"_s,
                             u"Give a new name for "_s, language);
}

QString kTekstiUusiNimi(const QString& language)
{
    return fw::LocalizedText(u"Module1.kTekstiUusiNimi"_s,
                             u" uusi nimi:"_s, language);
}

QString kTekstiMacintoshpelaa(const QString& language)
{
    return fw::LocalizedText(u"Module1.kTekstiMacintoshpelaa"_s,
                             u"Macintosh plays"_s, language);
}

QString kTekstiTasapeli(const QString& language)
{
    return fw::LocalizedText(u"Module1.kTekstiTasapeli"_s,
                             u"Tie"_s, language);
}

QString kIkkunaTulokset(const QString& language)
{
    return fw::LocalizedText(u"Module1.kIkkunaTulokset"_s,
                             u"Score"_s, language);
}

QString kAnnaPelaajalleNimi(const QString& language)
{
    return fw::LocalizedText(u"Module1.kAnnaPelaajalleNimi"_s,
                             u"The Name of the Player:"_s, language);
}

QString kOhjeTiedostonNimi(const QString& language)
{
    return fw::LocalizedText(u"Module1.kOhjeTiedostonNimi"_s,
                             u"Help.pdf"_s, language);
}

QString kOhjetiedostoEiKaytettavissa(const QString& language)
{
    return fw::LocalizedText(u"Module1.kOhjetiedostoEiKaytettavissa"_s,
                             u"Ohjetiedostoa ei ole käytettävissä"_s, language);
}

QString kpainKeskeyta(const QString& language)
{
    return fw::LocalizedText(u"Module1.kpainKeskeyta"_s,
                             u"painKeskeytaFi.bmp"_s, language);
}

QString kCaptionCancel(const QString& language)
{
    return fw::LocalizedText(u"Module1.kCaptionCancel"_s,
                             u"Cansel"_s, language);
}

QString kKieliversio(const QString& language)
{
    return fw::LocalizedText(u"Module1.kKieliversio"_s,
                             u"Fi"_s, language);
}

QString kTekstiAsetuksetSivuun(const QString& language)
{
    return fw::LocalizedText(u"Module1.kTekstiAsetuksetSivuun"_s,
                             u"Zorvo could not read its settings file (%1). The file was kept as %2, and the game starts with the default settings."_s, language);
}

QString kTekstiAsetuksetEiSivuun(const QString& language)
{
    return fw::LocalizedText(u"Module1.kTekstiAsetuksetEiSivuun"_s,
                             u"Zorvo could not read its settings file %1 (%2) and could not move it aside (%3). The game starts with the default settings and will not save over that file."_s, language);
}

QString kTekstiAsetuksetTiella(const QString& language)
{
    return fw::LocalizedText(u"Module1.kTekstiAsetuksetTiella"_s,
                             u"Zorvo did not save its settings: the unreadable settings file %1 is still in the way (%2)."_s, language);
}

QString kTekstiAsetuksetEiTallennettu(const QString& language)
{
    return fw::LocalizedText(u"Module1.kTekstiAsetuksetEiTallennettu"_s,
                             u"Zorvo could not save its settings to %1: %2."_s, language);
}

QString kTekstiZorvoJoKaynnissa(const QString& language)
{
    return fw::LocalizedText(u"Module1.kTekstiZorvoJoKaynnissa"_s,
                             u"Zorvo is already running but did not come to the front. This copy closes so that the running game keeps its settings and high scores. If no Zorvo is running, remove %1 and start the game again."_s, language);
}

} // namespace Module1
