// The pages of the three special-ability sections (general, weapons, magic), one per code. The
// pages are game text, already broken into lines of at most 74 characters and justified with
// double blanks; a page ends at its first missing line.
#include <iterator>

#include "core/habilidades_especiales.h"

namespace talix::detalle {

namespace {

// General section, codes 1..23.
const Entrada_especial entradas_especial[] = {
    // 1
    {"Olor neutro",
     "Sensible al calor (-10 a mas de 27ºC)",
     {
         "Tu cuerpo no  desprende olor alguno:  ni los perros  ni las criaturas  que",
         "cazan por el  olfato pueden seguir  tu rastro o  notar tu presencia.  Eres",
         "sensible al calor: -10 a todas tus acciones a más de 27ºC.",
     }},
    // 2
    {"Voz de registro elevado",
     "Sensible a las tormentas",
     {
         "Tu voz alcanza  registros tan agudos  que puedes emitir  sonidos que  sólo",
         "oyen los animales, llamar a un  compañero a gran distancia o hacer  vibrar",
         "el cristal con un grito sostenido.",
         "Las tormentas te afectan: mientras descarga una tormenta a menos de un día",
         "de camino sufres un fuerte dolor de cabeza y operas a -10.",
     }},
    // 3
    {"Agudo sentido del olfato",
     "Sensible a la altitud",
     {
         "Tu olfato  es tan  fino como  el de  un sabueso:  +25 a  las maniobras  de",
         "percepción basadas en el olor, y puedes seguir por el olfato un rastro  de",
         "menos de un día.",
         "Por encima de  los 2000  m de altitud  te falta  el aire y  te mareas  con",
         "facilidad: operas a -15 hasta que desciendes.",
     }},
    // 4
    {"Posees infravisión",
     "Necesitas dormir 10 horas diarias",
     {
         "Posees infravisión y puedes ver fuentes de calor hasta 30 m  de  distancia",
         "en la oscuridad. Necesitas dormir 10 horas diarias y operas a -5 por  cada",
         "hora de menos (p.ej: si duermes 8 horas, -10).",
     }},
    // 5
    {"Tono de voz tranquilizador (+15 a las acciones verbales para calmar o persuadir)",
     "Pánico a los truenos y relámpagos",
     {
         "Tu voz tiene un tono sereno y cálido que apacigua a quien te escucha:  +15",
         "a todas  las  acciones verbales  para  calmar  o persuadir  a  personas  y",
         "animales.",
         "Los truenos y los relámpagos te provocan un pánico que no puedes  dominar:",
         "durante una tormenta debes  superar cada asalto una  TR contra el miedo  o",
         "huir en busca de refugio.",
     }},
    // 6
    {"Empatia con un tipo de animal (+25 a maniobras montado en el)",
     "Algunos animales te atacan en cuanto te ven",
     {
         "Sientes una empatía especial con un tipo de animal que eliges al crear  el",
         "personaje (caballos, perros, lobos, halcones...). Los de esa especie no te",
         "atacan si no se les provoca, entiendes su estado de ánimo y obtienes +25 a",
         "las maniobras montado en él.",
         "En cambio,  algunos  animales  de  otras especies  sienten  hacia  ti  una",
         "hostilidad instintiva  y te  atacan en  cuanto te  ven (el  master  decide",
         "cuáles).",
     }},
    // 7
    {"Oído agudo",
     "Imposible despertarte en la primera hora de sueño",
     {
         "Tu oído  es  excepcionalmente fino:  +20  a las  maniobras  de  percepción",
         "basadas en el oído; oyes una conversación en voz baja al otro lado de  una",
         "puerta cerrada.",
         "Tu sueño es muy profundo al  principio: durante la primera hora que  pasas",
         "dormido nada ni nadie consigue despertarte.",
     }},
    // 8
    {"Habilidad para juzgar ángulos y cambios en la pendiente",
     "",
     {
         "Tienes un sentido innato de la forma del terreno: calculas a simple  vista",
         "ángulos, distancias, desniveles y cambios en la pendiente, aunque sean muy",
         "leves. Obtienes +20 a  las maniobras de escalar  y de orientación, y  bajo",
         "tierra siempre sabes si subes o bajas.",
         "Esta habilidad no tiene ninguna desventaja.",
     }},
    // 9
    {"Dúctil esqueleto (+20 maniobras dinámicas)",
     "Necesitas descansar cada 2 horas por cada 5 horas de camino",
     {
         "Tus  huesos  y  articulaciones  son  muy  flexibles:  puedes  retorcerte,",
         "dislocarte los hombros para librarte de  unas ataduras y pasar por  huecos",
         "muy estrechos. Obtienes +20 a  todas las maniobras dinámicas  (acrobacias,",
         "contorsiones, caídas).",
         "Tu cuerpo se resiente en  las marchas largas: por  cada 5 horas de  camino",
         "necesitas descansar 2 horas, o operas a -20 hasta que lo haces.",
     }},
    // 10
    {"Aire carismático (+15 a todas las acciones de liderazgo e influencia)",
     "Tus ojos te propinan punzadas muy dolorosas",
     {
         "Desprendes un aire carismático que atrae la atención y la confianza de los",
         "demás: +15 a todas las acciones de liderazgo e influencia.",
         "Tus ojos, en cambio, te propinan de vez en cuando punzadas muy  dolorosas:",
         "al comienzo de cada  día tira 1D100;  con 01-05 operas  a -30 durante  una",
         "hora.",
     }},
    // 11
    {"Piernas y articulaciones de las manos con fuerza sorprendente",
     "Problemas al golpear cosas con las manos u objetos en las manos",
     {
         "Tus  piernas  y  las  articulaciones  de  tus  manos  tienen  una  fuerza",
         "sorprendente: puedes colgarte  de las  yemas de los  dedos durante  horas,",
         "partir una tabla de una patada y obtienes +10 a saltar y a trepar.",
         "Sin embargo, golpear algo con  las manos o con un  objeto en las manos  te",
         "causa dolores en los nudillos y en las  muñecas: -10 a la BO de las  armas",
         "de una mano y de los golpes de artes marciales.",
     }},
    // 12
    {"Tremenda capacidad pulmonar",
     "Alergia a las coníferas",
     {
         "Tus pulmones  tienen  una capacidad  enorme:  aguantas la  respiración  el",
         "triple de lo normal, obtienes +20 a  nadar y bucear y te cansas mucho  más",
         "tarde que los demás en las carreras.",
         "Eres alérgico a las coníferas: cerca de pinos, abetos o cedros  estornudas",
         "sin parar, te lloran los ojos y operas a -15.",
     }},
    // 13
    {"Concentración excepcional",
     "Dificultades en los ataques por el flanco o atrás, dificultad para dejar de concentrarte",
     {
         "Tu capacidad  de concentración  es excepcional:  +15 a  las maniobras  que",
         "exigen atención  sostenida  (meditar,  preparar  un  hechizo,  un  trabajo",
         "minucioso, estudiar un texto).",
         "Tanto te concentras  que te cuesta  dejar de hacerlo:  los ataques por  el",
         "flanco o por  la espalda  obtienen +15 contra  ti, y  necesitas un  asalto",
         "entero para reaccionar ante algo que no esperabas.",
     }},
    // 14
    {"Capacidad reajustar la visión para ver objetos invisibles",
     "Al recibir un golpe la visión se puede reajustar sola",
     {
         "Puedes reajustar  tu  visión  para ver  objetos  y  criaturas  invisibles.",
         "Cambiar de visión requiere un  asalto completo de concentración;  mientras",
         "la mantienes ves  borroso lo  demás y  operas a  -20 en  las acciones  que",
         "dependen de la vista.",
         "Al recibir un golpe  la visión se puede  reajustar sola: con cada  crítico",
         "que sufras tira  1D100, y  con 01-30  pasas de una  visión a  la otra  sin",
         "quererlo.",
     }},
    // 15
    {"Acciones electrizantes (+5 BD,+5 BO,+20 iniciativa)",
     "Pánico a los proyectiles",
     {
         "Tus reflejos son electrizantes: +5 a la BD, +5 a la BO de todas las  armas",
         "y de las artes marciales y +20 a la iniciativa.",
         "A cambio sientes  pánico ante  los proyectiles:  cuando te  disparan o  te",
         "lanzan algo debes superar una TR contra el miedo o buscar cobertura en vez",
         "de actuar ese asalto.",
     }},
    // 16
    {"+3 a las tiradas de aumento de puntos de vida",
     "Enfermedad crónica",
     {
         "Tu cuerpo se repone con rapidez y  se endurece con el entrenamiento: +3  a",
         "cada tirada de aumento de puntos  de vida cuando desarrollas la  habilidad",
         "de desarrollo corporal.",
         "Padeces, sin embargo, una enfermedad  crónica (el master decide cuál)  que",
         "reaparece de vez  en cuando y  te obliga a  guardar reposo durante  varios",
         "días.",
     }},
    // 17
    {"Muñecas finas (+20 BO de armas arrojadizas y a AM:lanzamientos)",
     "Torceduras y distensiones en las muñecas tras realizar algunas acciones",
     {
         "Tus muñecas son finas, elásticas y muy  rápidas: +20 a la BO de las  armas",
         "arrojadizas y a las artes marciales de lanzamientos (barridos).",
         "Su delgadez tiene un precio: tras realizar acciones bruscas con las  manos",
         "(trepar, parar un  golpe fuerte, levantar  un gran peso)  tira 1D100;  con",
         "01-10 sufres una torcedura o  una distensión y operas  a -25 con esa  mano",
         "durante un día.",
     }},
    // 18
    {"Paso rápido y tranquilo (+20 acechar, emboscar rango 2, +20 maniobras de equilibrio)",
     "Problemas con el oído si llueve o estas en el agua",
     {
         "Te mueves  con un  paso rápido,  ligero y  tranquilo: +20  a acechar,  dos",
         "rangos en la habilidad de emboscar y +20 a las maniobras de equilibrio.",
         "Tus oídos son delicados: si llueve o estás en el agua oyes mal (-25 a  las",
         "maniobras de percepción basadas en el oído) y te duelen durante horas.",
     }},
    // 19
    {"Gran fortaleza física (+20 Fuerza) y gran altura",
     "Algunas veces no puedes controlar tu fuerza",
     {
         "Tienes una fortaleza física  fuera de lo común:  +20 a la bonificación  de",
         "Fuerza, y eres mucho más alto que la mayoría de los de tu raza.",
         "Algunas veces no puedes  controlar tu fuerza: en  los momentos de  tensión",
         "(un combate, una discusión acalorada) tira 1D100; con 01-05 rompes lo  que",
         "tienes entre las manos o golpeas mucho más fuerte de lo que querías.",
     }},
    // 20
    {"Eres Licántropo",
     "Eres Licántropo",
     {
         "Eres un licántropo.  En las  noches de luna  llena te  transformas en  una",
         "bestia (un lobo, un oso o el  animal que decida el master) desde que  sale",
         "la luna hasta el alba; tus ropas y  tu armadura se desgarran si no te  las",
         "quitas.",
         "En forma de bestia  conservas tus puntos  de vida, tu BD  aumenta en 20  y",
         "atacas con garras y mordiscos con tu BO de artes marciales +20. Las  armas",
         "normales sólo te hacen la mitad del  daño; las de plata y las mágicas,  el",
         "daño completo. Te curas 5 puntos de vida por asalto.",
         "Durante la transformación la  bestia domina tu  mente: atacas a  cualquier",
         "ser vivo que encuentres, sea amigo o enemigo, salvo que superes una tirada",
         "de control licántropo. Por eso se añade a tu hoja la habilidad de  control",
         "licántropo, que puedes desarrollar como las demás.",
         "Al volver a tu forma normal no recuerdas casi nada y quedas agotado: -20 a",
         "todas tus acciones durante el día siguiente.",
     }},
    // 21
    {"+40 a las TR contra ",
     "Alergia a los hechizos de ",
     {
         "Tu cuerpo rechaza de forma natural la magia de uno de los reinos de poder:",
         "+40 a las TR contra sus hechizos. El reino se elige tirando 1D100:",
         "01-40=  Esencia, 41-70=  Canalización y 71-00=  Mentalismo",
         "Este mismo rechazo te hace alérgico  a los hechizos del reino: cuando  uno",
         "te afecta, aunque sea beneficioso, sufres fiebre y picores y operas a  -20",
         "durante una hora.  Los hechizos de  curación de ese  reino sólo tienen  la",
         "mitad de efecto sobre ti.",
     }},
    // 22
    {"Cualidad natural para aprender hechizos",
     "Aura roja",
     {
         "Tienes una cualidad natural  para aprender hechizos:  eliges una lista  de",
         "hechizos que aprendes en este momento, y a partir de ahora el primer coste",
         "de desarrollo de las listas de hechizos se reduce a la mitad.",
         "La magia que llevas dentro te rodea de un aura roja que los lanzadores  de",
         "hechizos y muchas criaturas mágicas ven  a simple vista; te reconocen  con",
         "facilidad y desconfían de ti.",
     }},
    // 23
    {"+25 a leer runas, +25 varitas y bastones y +50 a TR si el reino es ",
     "Pánico a la oscuridad y espacios cerrados",
     {
         "Tienes una afinidad  especial con la  magia escrita y  con los objetos  de",
         "poder. Obtienes +25 a leer runas y +25 a usar varitas y bastones, sean del",
         "reino que sean.",
         "Además, uno de los  reinos de poder  te protege: +50 a  las TR contra  los",
         "hechizos de ese reino. El reino se elige tirando 1D100:",
         "01-40=  Esencia, 41-70=  Canalización y 71-00=  Mentalismo",
         "Si el reino protector es el tuyo,  la protección no te impide recibir  los",
         "hechizos beneficiosos  que tú  aceptes: puedes  renunciar a  la TR  cuando",
         "quieras.",
         "Tu desventaja es el pánico a la oscuridad y a los espacios cerrados. En un",
         "lugar sin luz, o en un sitio estrecho del que no ves la salida (una cueva,",
         "una mazmorra, un pasillo angosto, el interior de un barco), debes  superar",
         "una TR contra el miedo cada diez asaltos; si fallas, sólo piensas en salir",
         "de allí y operas a -30 hasta que lo consigues.",
         "Con una luz encendida repites la tirada fallada con +20.",
     }},
};
// Ties the number of pages to the code range, 23 of each, so that a page added or dropped without
// its constant stops the build. It checks the count and not the order: two pages swapped would
// compile and show the wrong text for both codes. Code 23 fills all 15 line slots and so has no
// nullptr after its last line; whoever walks the lines must also stop at the array's size. Where
// an ability has no drawback, as in code 8, the name is an empty string and not nullptr, because
// texto_habilidad_especial assigns it to a std::string.
static_assert(std::size(entradas_especial) == ultima_especial);

// Weapon section, codes 24..77.
const Entrada_seccion entradas_armas[] = {
    // 24
    {"Hemofilia",
     {
         "Hemofilia: tu sangre apenas coagula. Cada herida que sangra te hace perder",
         "un punto de vida más  por asalto, y sólo se  cierra con curación mágica  o",
         "con una maniobra de primeros auxilios muy difícil.",
     }},
    // 25
    {"Temperamento psicótico",
     {
         "Temperamento psicótico:  cuando  recibes  un  crítico  o  ves  caer  a  un",
         "compañero tira 1D100; con 01-25 te lanzas a luchar sin medida y atacas  al",
         "enemigo más cercano hasta que cae, sin defenderte.",
     }},
    // 26
    {"Criminal buscado",
     {
         "Criminal buscado: se  ofrece una  recompensa por  tu cabeza  en tu  tierra",
         "natal. Los cazadores de recompensas y la guardia te buscan, y en cualquier",
         "ciudad alguien puede reconocerte.",
     }},
    // 27
    {"Maldición de la sangre",
     {
         "Maldición de la sangre: sobre tu  linaje pesa una  antigua maldición.  Una",
         "vez en cada aventura el master puede convertir en pifia una de tus tiradas",
         "de ataque.",
     }},
    // 28
    {"Caballeroso",
     {
         "Caballeroso: sigues un estricto código de honor. Nunca atacas a un enemigo",
         "desarmado, caído o  por la  espalda, y siempre  aceptas un  desafío o  una",
         "rendición.",
     }},
    // 29
    {"Miedoso",
     {
         "Miedoso: -20 a todas las TR contra el miedo, y antes de entrar en  combate",
         "debes superar una tirada de 01-50 o pasar el primer asalto sin atacar.",
     }},
    // 30
    {"Fobia",
     {
         "Fobia: sientes  un terror  irracional  hacia algo  concreto que  elige  el",
         "master (las  arañas, el  fuego, los  muertos, las  alturas...). Ante  ello",
         "operas a -50 o huyes.",
     }},
    // 31
    {"Vasallo leal",
     {
         "Vasallo leal: has jurado lealtad a un señor y debes obedecer sus órdenes y",
         "acudir cuando te llame. A cambio te da cobijo, equipo y protección.",
     }},
    // 32
    {"Supersticioso",
     {
         "Supersticioso: crees en presagios y malos augurios. Cuando ocurre algo  de",
         "mal agüero (un cuervo, un espejo roto)  operas a -10 durante el resto  del",
         "día.",
     }},
    // 33
    {"Pasivo",
     {
         "Pasivo: te cuesta tomar la iniciativa en el combate. -20 a la  iniciativa,",
         "y nunca atacas el primero si no te atacan antes a ti o a un compañero.",
     }},
    // 34
    {"Entrenamiento en artes marciales",
     {
         "Entrenamiento en artes marciales: +20 BO de artes marciales.",
     }},
    // 35
    {"Arquero de nacimiento",
     {
         "Arquero de nacimiento: +15 a la  BO con los arcos  de cualquier tipo y  el",
         "alcance de tus disparos aumenta en un 25 por ciento.",
     }},
    // 36
    {"Astuto",
     {
         "Astuto: sabes leer las intenciones del contrario en la lucha. +10 a la  BD",
         "cuerpo a cuerpo y +10 a las maniobras para engañar o fintar.",
     }},
    // 37
    {"Mente sobre materia",
     {
         "Mente sobre materia: tu voluntad domina el dolor. Ignoras los primeros  10",
         "puntos de penalización por heridas y quedas aturdido un asalto menos de lo",
         "que indica cada crítico.",
     }},
    // 38
    {"Buen jinete",
     {
         "Buen jinete: +20 a montar, y luchas a caballo sin la penalización a la  BO",
         "de los ataques realizados desde la montura.",
     }},
    // 39
    {"Caballero",
     {
         "Caballero: has sido armado  caballero. Tienes derecho  a escudo de  armas,",
         "caballo de guerra y el respeto de la  nobleza, y +10 a la BO de las  armas",
         "de asta a caballo.",
     }},
    // 40
    {"Facilidad con una armadura",
     {
         "Facilidad con una armadura: eliges un tipo de armadura; con ella puesta la",
         "penalización a  las maniobras  se reduce  en 15  y la  de los  proyectiles",
         "desaparece.",
     }},
    // 41
    {"Energía inusual",
     {
         "Energía inusual: te cansas  mucho menos  que los demás.  Puedes luchar  el",
         "doble de asaltos  antes de  agotarte y  te basta  con dormir  la mitad  de",
         "horas.",
     }},
    // 42
    {"Facilidad con un arma",
     {
         "Facilidad con un arma: eliges  un arma  concreta (espada  ancha, hacha  de",
         "mano...); su coste de desarrollo se  reduce a la mitad, redondeando  hacia",
         "abajo.",
     }},
    // 43
    {"Asesino entrenado",
     {
         "Asesino entrenado: +15  a la  BO de  los  ataques por  sorpresa y  por  la",
         "espalda, y +10 a acechar y a esconderse.",
     }},
    // 44
    {"Gran constitución",
     {
         "Gran constitución: +10 a los puntos de vida del desarrollo corporal y  +20",
         "a las TR contra venenos y enfermedades.",
     }},
    // 45
    {"Puño de martillo",
     {
         "Puño de martillo: tus  puñetazos golpean  como una  maza. Los  ataques  de",
         "artes marciales de golpes hacen un grado de crítico más.",
     }},
    // 46
    {"Suerte",
     {
         "Suerte: una vez al día puedes  repetir cualquier tirada y quedarte con  el",
         "resultado que prefieras.",
     }},
    // 47
    {"Maestría con un arma",
     {
         "Maestría con un arma: eliges un arma  concreta; obtienes +15  a la BO  con",
         "ella y sus pifias sólo se producen con un 01.",
     }},
    // 48
    {"Habilidad para desarmar",
     {
         "Habilidad para desarmar:  +20  a  las  maniobras  para  desarmar  a  un",
         "adversario, con armas o sin ellas.",
     }},
    // 49
    {"Inalterable",
     {
         "Inalterable: nada te hace perder la calma. +25 a las TR contra el miedo  y",
         "los hechizos  que  alteran  el  ánimo, y  nunca  quedas  aturdido  por  la",
         "sorpresa.",
     }},
    // 50
    {"Tolerancia",
     {
         "Tolerancia: soportas el dolor y las penurias mejor que nadie. +15 a las TR",
         "contra venenos y  el frío,  el calor,  el hambre y  la sed  te afectan  la",
         "mitad.",
     }},
    // 51
    {"Recuperación acelerada",
     {
         "Recuperación acelerada: tus  heridas se  curan al  doble de  la  velocidad",
         "normal y recuperas los puntos de vida el doble de rápido.",
     }},
    // 52
    {"Incrédulo",
     {
         "Incrédulo: no te  fías de lo  que ven tus  ojos. +25 a  las TR contra  las",
         "ilusiones y los hechizos de engaño, y +10 a las tiradas para descubrirlos.",
     }},
    // 53
    {"Amigo animal",
     {
         "Amigo animal: los animales domésticos y salvajes no te temen ni te  atacan",
         "salvo que estén heridos o acorralados, y +20 a entrenar animales.",
     }},
    // 54
    {"Maestro en tácticas",
     {
         "Maestro en tácticas: +20 a tácticas militares, y en un combate  organizado",
         "tus compañeros obtienen +5 a la iniciativa si siguen tus órdenes.",
     }},
    // 55
    {"Preparación inconsciente",
     {
         "Preparación inconsciente: siempre  estás  alerta, aun  dormido.  Nunca  te",
         "sorprenden y puedes desenvainar y atacar en el mismo asalto.",
     }},
    // 56
    {"Entrenamiento regular",
     {
         "Entrenamiento regular: has seguido un  entrenamiento de soldado. Un  rango",
         "más en cada una de tus habilidades de armas de la categoría que elijas.",
     }},
    // 57
    {"Sentido del peligro",
     {
         "Sentido del peligro: presientes las  trampas y las  emboscadas. +25 a  las",
         "tiradas de percepción para descubrirlas y +10 a la BD el asalto en que  se",
         "activan.",
     }},
    // 58
    {"Sueño ligero",
     {
         "Sueño ligero: te despiertas al menor ruido y estás listo para luchar en el",
         "mismo asalto, sin penalización alguna por el despertar.",
     }},
    // 59
    {"Mirada de águila",
     {
         "Mirada de águila: tu vista  alcanza el doble  que la de  los demás. +20  a",
         "percepción visual y +10 a la BO de los proyectiles a larga distancia.",
     }},
    // 60
    {"Ojo de tigre",
     {
         "Ojo de tigre: ves en la penumbra como un  gato. Sin más luz que la de  las",
         "estrellas no sufres penalización alguna en el combate.",
     }},
    // 61
    {"Hombre del campo",
     {
         "Hombre del campo: +20 a rastrear, a forrajear y a orientarte en el  campo,",
         "y +10 a las maniobras de supervivencia a la intemperie.",
     }},
    // 62
    {"Hábil en el trandporte",
     {
         "Hábil en el trandporte: sabes repartir la carga.  Llevas el doble de  peso",
         "antes de sufrir penalización por carga y no te cansa la marcha con ella.",
     }},
    // 63
    {"Favorecido",
     {
         "Favorecido: una persona poderosa (un noble, un mercader, un sacerdote)  te",
         "aprecia y te ayudará una vez en cada aventura si se lo pides.",
     }},
    // 64
    {"Bendito",
     {
         "Bendito: los dioses te protegen. +10 a todas las TR y, una vez en la vida,",
         "un golpe mortal te deja con un punto de vida.",
     }},
    // 65
    {"Juez de armas",
     {
         "Juez de armas: distingues  a simple  vista la  calidad de  un arma  o  una",
         "armadura, si es mágica y quién la forjó. +30 a tasar armas y armaduras.",
     }},
    // 66
    {"Instinto de supervivencia",
     {
         "Instinto de supervivencia: cuando tus puntos de vida quedan por debajo  de",
         "la cuarta parte obtienes +20 a la BD y a las maniobras para huir.",
     }},
    // 67
    {"+15 Agilidad", {"+15 Agilidad"}},
    // 68
    {"+15 Autodisciplina", {"+15 Autodisciplina"}},
    // 69
    {"+15 Rapidez", {"+15 Rapidez"}},
    // 70
    {"+15 Constitución", {"+15 Constitución"}},
    // 71
    {"+15 Fuerza", {"+15 Fuerza"}},
    // 72
    {"+20 Agilidad", {"+20 Agilidad"}},
    // 73
    {"+20 Autodisciplina", {"+20 Autodisciplina"}},
    // 74
    {"+20 Rapidez", {"+20 Rapidez"}},
    // 75
    {"+20 Constitución", {"+20 Constitución"}},
    // 76
    {"+20 Fuerza", {"+20 Fuerza"}},
    // 77
    {"+25 a ",
     {
         "+25  Agilidad, Autodisciplina, Rapidez, Constitución o Fuerza.  El  master",
         "elige (la pone el, la elige el jugador o a suerte).",
     }},
};
// 77 - 24 + 1 = 54 pages: 43 named abilities and 11 bonuses. The bonus pages must keep the order
// of crc_bonos_armas, five at +15 and then the same five at +20, since bonif_habilidad_seccion
// works out the bonus from the position and never reads the text; a swap would show one
// characteristic and raise another, and this check would not notice. One more named ability shifts
// every code after it, so the section constants, those of the magic section and the codes written
// out in the band tables have to move together.
static_assert(std::size(entradas_armas) == habilidad_25_armas - primera_armas + 1);

// Magic section, codes 78..127.
const Entrada_seccion entradas_magia[] = {
    // 78
    {"Tentación oscura",
     {
         "Tentación oscura: un poder oscuro  te susurra y te  ofrece su ayuda.  Cada",
         "vez que fallas  un hechizo  importante tira  1D100; con  01-10 aceptas  su",
         "favor y el hechizo funciona, pero el master anota una deuda que algún  día",
         "te reclamará.",
     }},
    // 79
    {"Mal control",
     {
         "Mal control: la magia  se te  escapa de las  manos. Tus  pifias al  lanzar",
         "hechizos se producen con 01-05 en lugar de con los resultados normales,  y",
         "con 01 el hechizo afecta a un blanco al azar.",
     }},
    // 80
    {"Prejuicio",
     {
         "Prejuicio: desprecias a los usuarios de  otro reino de poder (elige  uno).",
         "Te niegas a trabajar con ellos, y sus hechizos beneficiosos sólo te  hacen",
         "la mitad de efecto.",
     }},
    // 81
    {"Puerta abierta",
     {
         "Puerta abierta: tu mente está abierta a  las fuerzas del otro lado. -20  a",
         "las TR  contra los  hechizos de  control y  de posesión,  pero +10  a  las",
         "tiradas para percibir lo sobrenatural.",
     }},
    // 82
    {"Licantropia",
     {
         "Licantropia: en tu sangre hay una bestia dormida. Las noches de luna llena",
         "tira 1D100; con 01-20 te transformas en un animal salvaje hasta el alba  y",
         "no controlas lo que haces.",
     }},
    // 83
    {"Deseo Necromántico",
     {
         "Deseo Necromántico: te atrae el poder sobre los muertos. Buscas los libros",
         "y las listas de nigromancia y  te cuesta resistir la tentación de  usarlos",
         "(TR contra el miedo a la inversa, con -20).",
     }},
    // 84
    {"Inversión física",
     {
         "Inversión física: cada vez que agotas tus puntos de poder pierdes  también",
         "1D10 puntos de vida, pero puedes seguir lanzando hechizos pagando con vida",
         "lo que te falte de poder (2 puntos de vida por punto de poder).",
     }},
    // 85
    {"Exterminador de amigos",
     {
         "Exterminador de amigos: tus hechizos de ataque no distinguen. Si un aliado",
         "está a menos de 3 m del blanco tira 1D100; con 01-15 el hechizo le alcanza",
         "también a él.",
     }},
    // 86
    {"Ira",
     {
         "Ira: cuando te hieren o  te insultan tira 1D100;  con 01-30 te dominan  la",
         "ira y el deseo de venganza, lanzas sólo hechizos de ataque y operas a  +10",
         "con ellos y a -20 en todo lo demás hasta el final del combate.",
     }},
    // 87
    {"Personalidad dividida",
     {
         "Personalidad dividida: en  tu  mente viven  dos  personas. Cada  día  tira",
         "1D100; con 01-20  la otra personalidad  toma el control,  con sus  propios",
         "deseos, y tú no recuerdas nada de lo que hace.",
     }},
    // 88
    {"Trascendencia",
     {
         "Trascendencia: tu espíritu se eleva por encima de lo material. Una vez  al",
         "día puedes lanzar un hechizo de hasta tu nivel sin gastar puntos de poder.",
     }},
    // 89
    {"Agresión",
     {
         "Agresión: tu magia  es violenta. +10  a la  BO de los  hechizos de  ataque",
         "dirigidos y +10 a las tiradas de ataque de los hechizos de bola.",
     }},
    // 90
    {"Resistencia",
     {
         "Resistencia: +25 TR de alguno de los tres reinos.",
     }},
    // 91
    {"Poder",
     {
         "Poder: la energía mágica fluye en ti con más fuerza. Un punto de poder más",
         "por nivel.",
     }},
    // 92
    {"Elocuencia",
     {
         "Elocuencia: tus palabras de poder son claras y rotundas. +10 a las tiradas",
         "de lanzamiento de los hechizos que se pronuncian en voz alta.",
     }},
    // 93
    {"Conocimiento de los objetos",
     {
         "Conocimiento de los objetos: tocando un objeto sabes si es mágico y de qué",
         "reino. +25 a las tiradas para averiguar sus poderes.",
     }},
    // 94
    {"Conocimiento de las runas",
     {
         "Conocimiento de las runas: +25 a leer runas, y puedes leer una runa de  un",
         "nivel superior al tuyo sin riesgo de pifia.",
     }},
    // 95
    {"Entrenamiento elfico: +25 a meditación.",
     {
         "Entrenamiento elfico: +25 a meditación.",
     }},
    // 96
    {"Aura",
     {
         "Aura: te rodea un aura  de poder que impresiona a  los demás. +10 a la  BD",
         "contra los hechizos y +10 a las acciones de influencia.",
     }},
    // 97
    {"Disciplina subconsciente",
     {
         "Disciplina subconsciente: tu  mente mantiene  los  hechizos por  sí  sola.",
         "Puedes mantener un  hechizo que exija  concentración mientras haces  otras",
         "cosas, a -25.",
     }},
    // 98
    {"Habilidad de archimago",
     {
         "Habilidad de archimago: eliges una lista abierta  de otro reino de  poder;",
         "la desarrollas y la lanzas como si fuera de tu propio reino.",
     }},
    // 99
    {"Percepción de lo etéreo",
     {
         "Percepción de lo etéreo: ves los espíritus, los fantasmas y las  criaturas",
         "etéreas aunque sean invisibles, y +20 a las TR contra sus ataques.",
     }},
    // 100
    {"Percepción del poder",
     {
         "Percepción del poder: sientes los hechizos que se  lanzan a menos de 30  m",
         "de ti y distingues de qué reino son, aunque no veas al lanzador.",
     }},
    // 101
    {"Visiones",
     {
         "Visiones: de vez  en cuando tienes  visiones del futuro  o del pasado.  El",
         "master te  concede una  visión en  cada aventura,  que puede  ser clara  u",
         "oscura.",
     }},
    // 102
    {"Conocimiento",
     {
         "Conocimiento: has estudiado con  profundidad la teoría  mágica. +20 a  las",
         "tiradas para aprender una lista de hechizos y +10 a todas las  habilidades",
         "de conocimiento mágico.",
     }},
    // 103
    {"Mentor",
     {
         "Mentor: un lanzador de hechizos de más nivel te ha tomado como  discípulo.",
         "Te enseña, te aconseja y, si hace falta, te protege, pero también te  pide",
         "servicios.",
     }},
    // 104
    {"Equipado",
     {
         "Equipado: empiezas el juego con un  objeto mágico de tu reino: un  sumador",
         "de +2 o un multiplicador de poder x2, a elegir por el master.",
     }},
    // 105
    {"Lectura del maná",
     {
         "Lectura del maná: percibes la cantidad de poder que queda a otro  lanzador",
         "de hechizos y si un lugar es rico o pobre en energía mágica.",
     }},
    // 106
    {"Arquetipo",
     {
         "Arquetipo: encarnas un tipo de mago legendario (el sabio, el hechicero  de",
         "batalla, el curandero...). +15 a todas las tiradas de hechizos propias  de",
         "ese arquetipo.",
     }},
    // 107
    {"Mago innato",
     {
         "Mago innato: la magia es natural en ti. Lanzas los hechizos de nivel 1 a 5",
         "sin necesidad de preparación ni de palabras, con sólo pensarlos.",
     }},
    // 108
    {"Psiónico",
     {
         "Psiónico: tu mente  posee poderes  propios. Puedes aprender  una lista  de",
         "mentalismo sea cual sea tu  reino, y +10 a las  TR contra los hechizos  de",
         "mentalismo.",
     }},
    // 109
    {"Habilidad espacial",
     {
         "Habilidad espacial:  dominas  la  magia  del  espacio.  Los  hechizos  de",
         "movimiento, de teleportación y de largo alcance tienen el doble de alcance",
         "para ti.",
     }},
    // 110
    {"Habilidad con el tiempo",
     {
         "Habilidad con el tiempo:  la  magia  del  tiempo  te  resulta  fácil.  Tus",
         "hechizos duran el doble  de lo normal,  y los de  prisa y lentitud  tienen",
         "+10.",
     }},
    // 111
    {"Habilidad de radio",
     {
         "Habilidad de radio: los hechizos  de área  que lanzas tienen  un radio  de",
         "efecto el doble de grande, si tú lo deseas.",
     }},
    // 112
    {"Cambiar de forma",
     {
         "Cambiar de forma: una vez al día puedes tomar la forma de un animal de  tu",
         "tamaño durante una hora, conservando tu mente pero no tus hechizos.",
     }},
    // 113
    {"Daño",
     {
         "Daño: tus hechizos de ataque son más dañinos. Los críticos que causan  tus",
         "hechizos dirigidos y de bola son de un grado más.",
     }},
    // 114
    {"Curar",
     {
         "Curar: tienes un don para la  curación. Tus hechizos de curación curan  el",
         "doble de puntos de vida y los  hechizos de otras curaciones te cuestan  un",
         "punto de poder menos.",
     }},
    // 115
    {"Herborista",
     {
         "Herborista: conoces las plantas y sus propiedades. +25 a encontrar hierbas",
         "y a preparar con ellas pociones, venenos y remedios.",
     }},
    // 116
    {"Sentido del destino",
     {
         "Sentido del destino: presientes cuándo un acto  tuyo cambiará el curso  de",
         "los acontecimientos. El master te avisa antes de una decisión importante.",
     }},
    // 117
    {"+15 Memoria", {"+15 Memoria"}},
    // 118
    {"+15 Razón", {"+15 Razón"}},
    // 119
    {"+15 Presencia", {"+15 Presencia"}},
    // 120
    {"+15 Intuición", {"+15 Intuición"}},
    // 121
    {"+15 Empatia", {"+15 Empatia"}},
    // 122
    {"+20 Memoria", {"+20 Memoria"}},
    // 123
    {"+20 Razón", {"+20 Razón"}},
    // 124
    {"+20 Presencia", {"+20 Presencia"}},
    // 125
    {"+20 Intuición", {"+20 Intuición"}},
    // 126
    {"+20 Empatia", {"+20 Empatia"}},
    // 127
    {"+25 a ",
     {
         "+25 Memoria, Razón, Presencia, Intuición o Empatia. El master elige (la",
         "pone el, la elige el jugador o a suerte).",
     }},
};
// 127 - 78 + 1 = 50 pages: 39 named abilities and 11 bonuses. Codes 117 to 121 and 122 to 126
// follow crc_bonos_magia in the same way, with the +25 choice last. The number of named pages also
// decides the rolls: codigo_magia gives rolls 1 to 39 to them because there are 39, so one more
// named ability would take roll 40 away from the +15 Memoria band, which would then start at 41.
static_assert(std::size(entradas_magia) == habilidad_25_magia - primera_magia + 1);

} // namespace

// Finds the page by position, with no search, which holds because the array lists the codes in
// order without gaps. The pointer goes to a constant array that lives as long as the program, so
// the caller neither frees it nor has to copy the page to keep it. The caller must test for
// nullptr: texto_habilidad_especial passes on whatever codigo_especial gives, and that is 0 for a
// roll outside 1..100.
const Entrada_especial* entrada_especial(int codigo) {
    // Both ends are needed because the code is a signed int used as an index: 0 would read the
    // element before the array and 24 the one after it. Code 24 does exist, but as the first
    // weapon page, so it gives nullptr here and not that page.
    if (codigo < 1 || codigo > ultima_especial) return nullptr;
    // Codes start at 1 and the array at 0. Roll 66 gives code 14 and so index 13, the page on
    // seeing invisible objects; roll 100 gives code 23 and index 22, the last one.
    return &entradas_especial[codigo - 1];
}

// Takes the code that runs through all the sections, not a roll and not a position inside the
// weapon section: 1 is a valid roll but no weapon code, and gives nullptr. A roll goes through
// codigo_habilidad_armas first, as texto_habilidad_armas does. The bonus codes have pages here
// like the named ones, so a caller needs no separate case to show them.
const Entrada_seccion* entrada_armas(int codigo) {
    // The upper bound is the +25 code and not ultima_nombrada_armas; with the latter, the pages of
    // codes 67 to 77 could not be reached. The code 0 of a bad roll fails the lower bound.
    if (codigo < primera_armas || codigo > habilidad_25_armas) return nullptr;
    // Code 24 is index 0, the last named one, 66, is index 42, and 77 is index 53. A roll of 50 is
    // past the 43 named abilities, falls in the band up to 52 and gives code 67, so index 43, "+15
    // Agilidad"; bonif_habilidad_seccion gives the same code +15 to Agilidad. The name at index 53
    // stops after "+25 a " and is completed with the chosen characteristic: physical item 2 makes
    // it "+25 a Constitución".
    return &entradas_armas[codigo - primera_armas];
}

// Same contract as the weapon lookup, for the section that starts right after it. Code 77 is still
// the weapon choice of +25 and 78 the first magic page, so a code belongs to one section at most
// and the two lookups never both find a page for it.
const Entrada_seccion* entrada_magia(int codigo) {
    // The range takes in the bonus codes 117 to 127. These bounds come from the same two constants
    // as the size check on the array, so any code that passes has a page behind it.
    if (codigo < primera_magia || codigo > habilidad_25_magia) return nullptr;
    // Code 78 is index 0, the first bonus, 117, is index 39, and 127 is index 49. A roll of 45 is
    // past the 39 named abilities, falls in the band up to 49 and gives code 117, so the page "+15
    // Memoria". As in the weapon section, the last name waits for the characteristic: mental item
    // 1 makes it "+25 a Razón".
    return &entradas_magia[codigo - primera_magia];
}

} // namespace talix::detalle
