#include "forms/background/TSelec_estatus.h"

#include <array>

#include "forms/background/TSelec_idioma_poliglota.h"
#include "forms/background/TSelec_maldicion.h"
#include "forms/background/TSelec_riqueza.h"
#include "forms/main/programa.h"

namespace talix {

namespace {

// A page: its short name and up to eight lines of at most 56 characters, already broken and
// justified with double blanks; the page ends at its first missing line.
struct Entrada_estatus {
    const char* nombre;
    std::array<const char*, lineas_estatus> lineas;
};

const Entrada_estatus entradas_estatus[] = {
    // 1..10
    {"Maldito: ",
     {
         "Tu familia está maldita.",
     }},
    // 11..20
    {"Familia muy pobre",
     {
         "Tu familia es muy pobre: creciste pasando hambre y  frío",
         "y  trabajando  desde  niño  para  ayudar  a  los  tuyos.",
         "Empiezas el juego sin una sola moneda.",
         "A cambio estás hecho a  las  penurias:  sabes  encontrar",
         "comida y  cobijo  donde  otros  no  verían  nada,  y  te",
         "conformas con poco.",
     }},
    // 21..30
    {"Pasado criminal",
     {
         "En tu juventud formaste parte de una banda de  ladrones,",
         "contrabandistas o salteadores.  Conservas  contactos  en",
         "los bajos fondos y conoces sus costumbres y su jerga.",
         "Tu pasado puede alcanzarte: alguien podría  reconocerte,",
         "y la justicia o  tus  antiguos  compinches  quizá  sigan",
         "buscándote.",
     }},
    // 31..40
    {"Familia de mercaderes o artesanos",
     {
         "Tu familia vive del comercio o de  un  oficio  artesano.",
         "Conoces el valor de las  mercancías,  sabes  regatear  y",
         "llevar unas cuentas.",
         "En casi cualquier ciudad de  tu  región  encontrarás  un",
         "pariente, un cliente o un socio de tu familia  dispuesto",
         "a darte alojamiento o a hacerte un buen precio.",
     }},
    // 41..50
    {"Multicultural y políglota",
     {
         "Creciste entre gentes de pueblos y culturas distintas  y",
         "aprendiste sus lenguas desde niño.",
         "Eliges tres idiomas más, que hablas y escribes tan  bien",
         "como tu lengua materna.",
     }},
    // 51..60
    {"Profundo conocimiento de una especie animal",
     {
         "Pasaste tu infancia entre animales de  una  especie  que",
         "eliges (caballos, perros, halcones, lobos...).",
         "Conoces sus costumbres, adivinas su estado  de  ánimo  y",
         "sabes  cuidarlos,  criarlos  y  adiestrarlos  mejor  que",
         "nadie.",
     }},
    // 61..70
    {"Profundo conocimiento de una raza",
     {
         "Te criaste entre gentes de otra raza que eliges. Conoces",
         "su historia, sus leyes, sus costumbres y sus  creencias,",
         "y sabes cómo comportarte entre ellos.",
         "Los de esa raza te tratan como a uno de los suyos.",
     }},
    // 71..80
    {"Familia de sangre real",
     {
         "Por  tus  venas  corre  sangre  real:  tu  familia  está",
         "emparentada con la casa que gobierna  un  reino,  aunque",
         "quizá muy lejos del trono.",
         "Tu linaje te abre muchas puertas, pero también  te  gana",
         "enemigos y te obliga a responder de tu honor y del de tu",
         "casa.",
     }},
    // 81..90
    {"Contacto con individuos poderosos",
     {
         "Tu familia mantiene trato con un individuo poderoso:  un",
         "noble, un gran mercader, un alto sacerdote o un mago  de",
         "renombre (el master decide quién).",
         "Puedes pedirle ayuda, refugio  o  consejo,  aunque  cada",
         "favor que te haga tendrá su precio.",
     }},
    // 91..96
    {"Familia rica. ",
     {
         "Tu familia es rica y no te deja  partir  con  las  manos",
         "vacías.",
         "Haz una tirada de riqueza especial con  +20  para  saber",
         "qué llevas contigo al empezar el juego.",
     }},
    // 97..100
    {"Familia encantada",
     {
         "Sobre tu familia pesa  un  encantamiento  antiguo,  casi",
         "siempre favorable. El master decide  su  naturaleza:  un",
         "don que pasa de padres a hijos, un  espíritu  protector,",
         "una casa que se defiende sola...",
         "Nadie de tu linaje sabe del todo cómo empezó.",
     }},
};

// The last roll of each status, in the order of the pages.
constexpr int hasta_estatus[] = {10, 20, 30, 40, 50, 60, 70, 80, 90, 96, 100};
static_assert(std::size(hasta_estatus) == std::size(entradas_estatus));

// The statuses that ask for another roll or choice before they can be accepted.
bool es_maldito(int tirada) {
    return tirada >= 1 && tirada <= 10;
}
bool es_poliglota(int tirada) {
    return tirada >= 41 && tirada <= 50;
}
bool es_rico(int tirada) {
    return tirada >= 91 && tirada <= 96;
}

// The bonus of a rich family's wealth roll.
constexpr std::uint8_t bonif_familia_rica = 20;

} // namespace

Texto_estatus texto_estatus(int tirada) {
    Texto_estatus t;
    if (tirada < 1 || tirada > 100) return t;
    std::size_t k = 0;
    while (tirada > hasta_estatus[k]) ++k;
    const Entrada_estatus& e = entradas_estatus[k];
    for (int i = 1; i <= lineas_estatus; ++i) {
        const char* l = e.lineas[static_cast<std::size_t>(i - 1)];
        t.lineas[i] = l ? l : "";
    }
    t.nombre = e.nombre;
    return t;
}

TSelec_estatus::TSelec_estatus(Programa& programa)
    : Forma_tirada_habilidad(programa, "TSelec_estatus", "TIRADA DE ESTATUS ESPECIAL", lineas_estatus) {
    ListBox1.setWidthChars(57);
    MaskEdit7.OnChange = ui::handler(this, &TSelec_estatus::MaskEdit7Change);
    BitBtn1.OnClick = ui::handler(this, &TSelec_estatus::BitBtn1Click);
    BitBtn2.OnClick = ui::handler(this, &TSelec_estatus::BitBtn2Click);
    BitBtn3.OnClick = ui::handler(this, &TSelec_estatus::BitBtn3Click);
    OnActivate = ui::handler(this, &TSelec_estatus::FormActivate);
}

void TSelec_estatus::FormActivate(ui::Component*) {
    ListBox1.Items().Clear();
    MaskEdit7.setText("");
    nombre_estatus = "";
    tirada_estatus = 0;
    MaskEdit7.SetFocus();
}

// Every line of the page is shown, the blank ones too, so the list always holds eight.
void TSelec_estatus::MaskEdit7Change(ui::Component*) {
    const Tirada_texto t = lee_tirada(MaskEdit7.Text());
    ListBox1.Items().Clear();
    nombre_estatus = "";
    tirada_estatus = static_cast<std::uint8_t>(t.tirada >= 1 && t.tirada <= 100 ? t.tirada : 0);
    if (!t.numero) return;
    const Texto_estatus pagina = texto_estatus(t.tirada);
    for (const std::string& l : pagina.lineas) ListBox1.Items().Add(l);
    nombre_estatus = pagina.nombre;
}

void TSelec_estatus::BitBtn1Click(ui::Component*) {
    MaskEdit7.setText(tirada_aleatoria(programa_.azar()));
}

void TSelec_estatus::BitBtn2Click(ui::Component*) {
    nombre_estatus = "";
    tirada_estatus = 0;
    Close();
}

// A roll or choice the status asks for and the player cancels keeps this dialog open: another
// roll, or "&Cancelar".
void TSelec_estatus::BitBtn3Click(ui::Component*) {
    if (tirada_estatus == 0) {
        programa_.app().ShowMessage("Introduce una tirada primero.");
        return;
    }
    if (es_maldito(tirada_estatus) && !tira_maldicion()) return;
    if (es_rico(tirada_estatus) && !tira_riqueza()) return;
    if (es_poliglota(tirada_estatus) && !elige_idiomas()) return;
    // A status above the polyglot one drops the languages a polyglot roll chose before.
    if (tirada_estatus > 50)
        for (auto& idioma : programa_.Selec_idioma_poliglota().idiomas_poliglota) idioma = "";
    Close();
}

bool TSelec_estatus::tira_maldicion() {
    TSelec_maldicion& d = programa_.Selec_maldicion();
    d.ShowModal();
    if (d.tirada_maldicion == 0) return false;
    nombre_estatus = nombre_estatus.str() + d.nombre_maldicion.str();
    return true;
}

bool TSelec_estatus::tira_riqueza() {
    TSelec_riqueza& d = programa_.Selec_riqueza();
    d.bonif_riqueza = bonif_familia_rica;
    d.ShowModal();
    if (d.riqueza.empty()) return false;
    nombre_estatus = nombre_estatus.str() + d.riqueza.str();
    return true;
}

bool TSelec_estatus::elige_idiomas() {
    TSelec_idioma_poliglota& d = programa_.Selec_idioma_poliglota();
    d.ShowModal();
    return !d.cancelado_poliglota;
}

} // namespace talix
