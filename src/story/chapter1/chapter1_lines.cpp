/*
 * Holds the chapter's dialogue as constant tables and hands out read-only views of it. An entry
 * pairs a one-character speaker key with the same sentence in Russian, English, Portuguese and
 * Spanish, in that order. One array holds the lines of one panel, kPanels maps panel numbers to
 * those arrays, and story_lines() is the checked way in. The names behind the speaker keys and the
 * lines for a failed allocation have accessors of their own. The tables are constants with static
 * storage, so the views stay valid for the whole run and no call has to come first.
 */
#include "story/chapter1/lines.h"

namespace wq::story::chapter1 {
namespace {

// Short aliases for the speaker keys, so that the key takes little room in the tables below. They
// sit in the unnamed namespace, which keeps such brief names out of other source files. The values
// come from kHero, kSoldier and kHunter, so a changed key is picked up here by both the lines and
// kSpeakers, and the two can't drift apart. The hero speaks or thinks in every panel that has
// lines except 19.
constexpr char H = kHero;
// Used in panel 14 alone, where soldier and hero alternate. The key has to be right on each line
// there, since the text itself doesn't name who is talking.
constexpr char S = kSoldier;
// Used in panel 19 alone, where all four lines belong to the hunter and the hero has none.
constexpr char D = kHunter;

// Display names for the speaker keys, one row for each key that the panels use. A line carries
// only the key, so a new speaker needs a row here as well as an alias above. The four names follow
// the same language order as the lines: Russian, English, Portuguese, Spanish. The languages are
// told apart by position alone, so two swapped strings still compile and put a name in the wrong
// language. The hero's name is in Cyrillic in the first place and in the same Latin spelling in
// the other three.
constexpr Speaker kSpeakers[] = {
    {H, {"Варо Тео-Ранн", "Varo Teo-Rann", "Varo Teo-Rann", "Varo Teo-Rann"}},
    {S, {"Солдат", "Soldier", "Soldado", "Soldado"}},
    {D, {"Охотник D-ранга", "Hunter D-rank", "Caçador rank D", "Cazador rango D"}},
};

// The portal shuts behind the hero.
constexpr Line kStory0[] = {
    {H,
     {"(Портал закрылся, как только я шагнул внутрь. Пути назад нет.)",
      "(The portal closed the moment I stepped through. There is no way back.)",
      "(O portal se fechou assim que eu passei. Não há caminho de volta.)",
      "(El portal se cerró en cuanto lo crucé. No hay vuelta atrás.)"}},
    {H,
     {"(Один в подземелье, и при мне только меч Халвика. Отличное начало.)",
      "(Alone in a dungeon, with nothing but Halvik's sword. A fine start.)",
      "(Sozinho numa masmorra, só com a espada de Halvik. Belo começo.)",
      "(Solo en una mazmorra, sin nada más que la espada de Halvik. Buen comienzo.)"}},
};

// The first entry is said aloud and the other three are thoughts, though all four carry the hero's
// key. Only the parentheses inside the text mark the difference. They belong to the string, so a
// thought needs them in all four languages, and the spoken lines in this file have none in any.
// The second entry answers the first, since the echo is that of his own call, so the two have to
// stay together and in this order.
constexpr Line kStory1[] = {
    {H,
     {"Эй? Здесь кто-нибудь есть?", "Hello? Is anyone here?", "Olá? Tem alguém aqui?",
      "¿Hola? ¿Hay alguien aquí?"}},
    {H,
     {"(Только моё эхо. Стены мокрые и холодные.)", "(Only my own echo. The walls are wet and cold.)",
      "(Só o meu próprio eco. As paredes estão úmidas e frias.)",
      "(Solo mi propio eco. Las paredes están húmedas y frías.)"}},
    {H,
     {"(Меня сюда привёл ключ, значит, где-то впереди должен быть выход.)",
      "(The key brought me here, so there must be a way out somewhere ahead.)",
      "(A chave me trouxe até aqui, então deve haver uma saída em algum lugar à frente.)",
      "(La llave me trajo aquí, así que debe haber una salida en algún lugar más adelante.)"}},
    {H,
     {"(Лучше идти вперёд, чем ждать, пока меня найдёт тот, кто здесь живёт.)",
      "(Better to keep moving than to wait for whatever lives here to find me.)",
      "(Melhor seguir em frente do que esperar que o que vive aqui me encontre.)",
      "(Mejor seguir adelante que esperar a que me encuentre lo que vive aquí.)"}},
};

// The wolf comes out of the dark.
constexpr Line kStory2[] = {
    {H,
     {"(Во тьме что-то дышит. Что-то большое.)", "(Something is breathing in the dark. Something big.)",
      "(Algo está respirando no escuro. Algo grande.)", "(Algo respira en la oscuridad. Algo grande.)"}},
    {H,
     {"(Глаза... жёлтые глаза, у самой земли.)", "(Eyes... yellow eyes, low to the ground.)",
      "(Olhos... olhos amarelos, rente ao chão.)", "(Ojos... ojos amarillos, a ras del suelo.)"}},
    {H,
     {"Волк! Он несётся прямо на меня!", "A wolf! It's coming straight at me!",
      "Um lobo! Ele está vindo direto para mim!", "¡Un lobo! ¡Viene directo hacia mí!"}},
};

// The sword was the only way.
constexpr Line kStory3[] = {
    {H,
     {"(Я выхватил меч не думая, и волк сам налетел на клинок.)",
      "(I drew the sword without thinking, and the wolf ran straight onto the blade.)",
      "(Saquei a espada sem pensar, e o lobo se jogou direto na lâmina.)",
      "(Desenvainé la espada sin pensar, y el lobo se lanzó directo contra la hoja.)"}},
    {H,
     {"(Тяжёлый. Халвик махал им так, будто он ничего не весит.)",
      "(It's heavy. Halvik swung it as if it weighed nothing.)",
      "(Ela é pesada. Halvik a manejava como se não pesasse nada.)",
      "(Es pesada. Halvik la blandía como si no pesara nada.)"}},
    {H,
     {"(Руки трясутся. Неделю назад я бы сбежал.)", "(My hands are shaking. A week ago I would have run.)",
      "(Minhas mãos estão tremendo. Uma semana atrás, eu teria fugido.)",
      "(Me tiemblan las manos. Hace una semana habría huido.)"}},
    {H,
     {"(И бегство бы меня погубило. Этот зверь быстрее любого человека.)",
      "(And running would have killed me. That beast was faster than any man.)",
      "(E fugir teria me matado. Aquela fera era mais rápida que qualquer homem.)",
      "(Y huir me habría matado. Esa bestia era más rápida que cualquier hombre.)"}},
    {H,
     {"(Пока уберу его в ножны. Долго держать его на весу я не смогу.)",
      "(I'll sheathe it for now. My arm can't hold it up forever.)",
      "(Vou guardá-la por enquanto. Meu braço não aguenta segurá-la para sempre.)",
      "(La guardaré por ahora. Mi brazo no puede sostenerla para siempre.)"}},
};

// A second wolf, and the way down.
constexpr Line kStory4[] = {
    {H,
     {"(Ещё один, со спины! На этот раз я даже не раздумывал.)",
      "(Another one, from behind! This time I didn't even hesitate.)",
      "(Outro, pelas costas! Desta vez eu nem hesitei.)",
      "(¡Otro, por la espalda! Esta vez ni siquiera dudé.)"}},
    {H,
     {"(Два волка. Может, самый слабый охотник в городе не так уж и бесполезен.)",
      "(Two wolves down. Maybe the weakest hunter in the city isn't so useless.)",
      "(Dois lobos abatidos. Talvez o caçador mais fraco da cidade não seja tão inútil.)",
      "(Dos lobos menos. Quizá el cazador más débil de la ciudad no sea tan inútil.)"}},
    {H,
     {"(Туннель уходит вниз. Воздух становится теплее.)",
      "(The tunnel slopes down. The air is getting warmer.)",
      "(O túnel desce. O ar está ficando mais quente.)",
      "(El túnel desciende. El aire se vuelve más cálido.)"}},
    {H,
     {"(Значит, глубже. Выход наверняка там, за хозяином этого места.)",
      "(Deeper, then. The way out must lie past whatever rules this place.)",
      "(Mais fundo, então. A saída deve estar além de quem manda neste lugar.)",
      "(Más hondo, entonces. La salida debe estar más allá de quien domina este lugar.)"}},
};

// The first three entries lean on each other: the badges lie among the bones, and "none of them"
// means the hunters who wore those badges. Moving one of them alone breaks the reference in all
// four languages. The third also agrees with the soldier in panel 14, who says that nobody who
// went in has come back. Mila is named here for the first time and again in panel 21, where the
// hero heads home to her, so her name has to be spelled the same way in both.
constexpr Line kStory5[] = {
    {H,
     {"(Кости. Сотни костей вдоль стен.)", "(Bones. Hundreds of them, all along the walls.)",
      "(Ossos. Centenas deles, por todas as paredes.)",
      "(Huesos. Cientos de ellos, a lo largo de las paredes.)"}},
    {H,
     {"(Среди них жетоны охотников. Здесь бывали и до меня.)",
      "(Hunters' badges among them. Others came here before me.)",
      "(Há distintivos de caçadores entre eles. Outros vieram aqui antes de mim.)",
      "(Hay insignias de cazadores entre ellos. Otros vinieron aquí antes que yo.)"}},
    {H,
     {"(И никто из них не вышел.)", "(None of them walked out.)", "(Nenhum deles saiu.)",
      "(Ninguno de ellos salió.)"}},
    {H,
     {"(Соберись, Варо. Дыши. Подумай о Миле, которая ждёт дома.)",
      "(Stop it, Varo. Breathe. Think of Mila waiting at home.)",
      "(Pare com isso, Varo. Respire. Pense na Mila esperando em casa.)",
      "(Basta, Varo. Respira. Piensa en Mila, que te espera en casa.)"}},
    {H,
     {"(Она взяла с меня обещание вернуться целым. Я его сдержу.)",
      "(She made me promise to come back in one piece. I mean to keep that promise.)",
      "(Ela me fez prometer voltar inteiro. Pretendo cumprir essa promessa.)",
      "(Me hizo prometer que volvería entero. Pienso cumplir esa promesa.)"}},
    {H,
     {"(Здесь тропа раздваивается. Из левого прохода тянет ядом.)",
      "(The path splits here. The left one smells of poison.)",
      "(O caminho se divide aqui. O da esquerda cheira a veneno.)",
      "(El camino se divide aquí. El de la izquierda huele a veneno.)"}},
};

// Signs of the dungeon's master.
constexpr Line kStory6[] = {
    {H,
     {"(Царапины на камне, выше моей головы. Свежие.)",
      "(Scratches on the stone, higher than my head. Fresh ones.)",
      "(Arranhões na pedra, mais altos que a minha cabeça. Recentes.)",
      "(Arañazos en la piedra, más altos que mi cabeza. Recientes.)"}},
    {H,
     {"(Тот, кто их оставил, волочит за собой длинное тело.)",
      "(Whatever made them drags a long body behind it.)",
      "(O que os fez arrasta um corpo comprido atrás de si.)",
      "(Lo que los hizo arrastra un cuerpo largo tras de sí.)"}},
    {H,
     {"(Я слышу его. Чешуя скользит по камню.)", "(I can hear it. Scales sliding over rock.)",
      "(Eu consigo ouvir. Escamas deslizando sobre a rocha.)",
      "(Puedo oírlo. Escamas deslizándose sobre la roca.)"}},
};

// The serpent gets its noun in the third entry, and that noun sets the grammar of the panels after
// it. It is masculine in Russian but feminine in Portuguese and Spanish, so a later line such as
// "Don't look at it" in panel 8 needs a masculine pronoun in the first string and a feminine one
// in the last two. Replacing the noun means going through the pronouns and adjectives up to panel
// 10. The first entry comes before the creature is seen and so doesn't follow this rule: its
// Portuguese text still says "ele".
constexpr Line kStory7[] = {
    {H,
     {"(Нужно понять, с чем я имею дело, пока оно меня не заметило.)",
      "(I need to know what I'm up against before it sees me.)",
      "(Preciso saber o que estou enfrentando antes que ele me veja.)",
      "(Necesito saber a qué me enfrento antes de que me vea.)"}},
    {H,
     {"(Впереди свет. Огромный зал, освещённый зелёным мхом.)",
      "(There's light ahead. A great hall, lit by green moss.)",
      "(Há luz à frente. Um grande salão, iluminado por musgo verde.)",
      "(Hay luz más adelante. Una gran sala, iluminada por musgo verde.)"}},
    {H,
     {"(Посреди зала лежит змей длиннее любой улицы моего города.)",
      "(In the middle lies a serpent, longer than any street in my town.)",
      "(No meio dele há uma serpente, mais longa que qualquer rua da minha cidade.)",
      "(En medio yace una serpiente, más larga que cualquier calle de mi ciudad.)"}},
    {H,
     {"(Его клыки длиной с мою руку, и с них капает яд.)",
      "(Its fangs are as long as my arm, and they drip.)",
      "(Suas presas são do tamanho do meu braço, e pingam.)",
      "(Sus colmillos son tan largos como mi brazo, y gotean.)"}},
    {H,
     {"(Он спит. Если не шуметь, может, удастся проскользнуть мимо.)",
      "(It's asleep. If I'm quiet, maybe I can slip past it.)",
      "(Ela está dormindo. Se eu ficar quieto, talvez consiga passar.)",
      "(Está dormida. Si no hago ruido, quizá pueda pasar a su lado.)"}},
};

// The sealed portal out.
constexpr Line kStory8[] = {
    {H,
     {"(Шаг за шагом вдоль стены. Не смотреть на него.)", "(Step by step along the wall. Don't look at it.)",
      "(Passo a passo, rente à parede. Não olhe para ela.)",
      "(Paso a paso, pegado a la pared. No la mires.)"}},
    {H,
     {"(Вот он! Портал светится в дальнем конце зала.)",
      "(There! A portal, glowing on the far side of the hall.)",
      "(Ali! Um portal brilhando do outro lado do salão.)",
      "(¡Ahí! Un portal que brilla al otro lado de la sala.)"}},
    {H,
     {"(Но на нём горит печать. Она меня не пропустит.)",
      "(But a seal burns across it. It won't let me through.)",
      "(Mas um selo arde sobre ele. Não vai me deixar passar.)",
      "(Pero un sello arde sobre él. No me dejará pasar.)"}},
    {H,
     {"(Печать пульсирует в такт дыханию змея.)", "(The seal pulses in time with the serpent's breathing.)",
      "(O selo pulsa no ritmo da respiração da serpente.)",
      "(El sello late al ritmo de la respiración de la serpiente.)"}},
    {H,
     {"(Вот оно что. Портал откроется, только когда умрёт его хозяин.)",
      "(So that's it. The portal opens only when its master dies.)",
      "(Então é isso. O portal só se abre quando o seu dono morre.)",
      "(Así que es eso. El portal solo se abre cuando muere su dueño.)"}},
};

// The boss wakes.
constexpr Line kStory9[] = {
    {H,
     {"(Он перестал дышать... Нет. Он проснулся.)", "(It has stopped breathing... No. It's awake.)",
      "(Ela parou de respirar... Não. Ela acordou.)", "(Ha dejado de respirar... No. Está despierta.)"}},
    {H,
     {"(Он смотрит прямо на меня.)", "(It's looking right at me.)", "(Ela está olhando direto para mim.)",
      "(Me está mirando directamente.)"}},
    {H,
     {"(Перед глазами вспыхивает окно: [Босс подземелья: Квессат].)",
      "(A window flashes before my eyes: [Dungeon boss: Quessath].)",
      "(Uma janela surge diante dos meus olhos: [Chefe da masmorra: Quessath].)",
      "(Una ventana aparece ante mis ojos: [Jefe de la mazmorra: Quessath].)"}},
    {H,
     {"Он поднимается! Сейчас ударит!", "It's rising! Here it comes!", "Ela está se erguendo! Lá vem ela!",
      "¡Se está alzando! ¡Ahí viene!"}},
};

// The blow survived, then the System speaks (the page between lines 2 and 4 shows its window).
constexpr Line kStory10[] = {
    {H,
     {"(Я успел закрыться мечом. Удар отбросил меня через весь зал.)",
      "(I got the sword up just in time. The blow threw me across the hall.)",
      "(Ergui a espada bem a tempo. O golpe me jogou para o outro lado do salão.)",
      "(Alcé la espada justo a tiempo. El golpe me lanzó al otro lado de la sala.)"}},
    {H,
     {"(Рука онемела до самого плеча. Но я жив.)", "(My arm is numb up to the shoulder. But I'm alive.)",
      "(Meu braço está dormente até o ombro. Mas estou vivo.)",
      "(Tengo el brazo entumecido hasta el hombro. Pero estoy vivo.)"}},
    {H,
     {"(Он сворачивается для нового броска. Второй такой удар мне не сдержать.)",
      "(It's coiling for another strike. I can't block that twice.)",
      "(Ela está se enrolando para outro bote. Não consigo bloquear isso duas vezes.)",
      "(Se está enroscando para otro ataque. No podré bloquear eso dos veces.)"}},
    {H,
     {"(Система... Она никогда не говорила со мной посреди боя.)",
      "(The System... It has never spoken to me in the middle of a fight.)",
      "(O Sistema... Ele nunca falou comigo no meio de uma luta.)",
      "(El Sistema... Nunca me había hablado en medio de una pelea.)"}},
    {H,
     {"(Время вокруг замерло. Система даёт пятьдесят очков, и распределить их решать мне.)",
      "(Time has stopped around me. It offers fifty points, mine to spend as I choose.)",
      "(O tempo parou ao meu redor. Ele me oferece cinquenta pontos para gastar como eu quiser.)",
      "(El tiempo se detuvo a mi alrededor. Me ofrece cincuenta puntos para gastar como quiera.)"}},
};

// What the points are for, ahead of the stat panel.
constexpr Line kStory11[] = {
    {H,
     {"(Пятьдесят очков. Против этого змея мне нужно не меньше 27 силы, 24 ловкости и 9 выносливости.)",
      "(Fifty points. Against this serpent I need at least 27 strength, 24 agility and 9 stamina.)",
      "(Cinquenta pontos. Contra esta serpente preciso de pelo menos 27 de força, 24 de destreza e 9 de "
      "resistência.)",
      "(Cincuenta puntos. Contra esta serpiente necesito al menos 27 de fuerza, 24 de agilidad y 9 de "
      "resistencia.)"}},
    {H,
     {"(Сила, чтобы пробить эту чешую. Ловкость, чтобы не попасть ему на зуб.)",
      "(Strength to cut through those scales. Agility to stay out of its reach.)",
      "(Força para cortar essas escamas. Destreza para ficar fora do seu alcance.)",
      "(Fuerza para atravesar esas escamas. Agilidad para mantenerme fuera de su alcance.)"}},
    {H,
     {"(И выносливость, чтобы выдержать ещё хотя бы один удар.)",
      "(And stamina enough to take at least one more hit.)",
      "(E resistência suficiente para aguentar pelo menos mais um golpe.)",
      "(Y resistencia suficiente para aguantar al menos un golpe más.)"}},
    {H,
     {"(Каждое очко на счету. Второго шанса не будет.)",
      "(Every point has to count. I won't get a second chance.)",
      "(Cada ponto tem que contar. Não terei uma segunda chance.)",
      "(Cada punto cuenta. No tendré una segunda oportunidad.)"}},
};

// The failure lines for strength, agility and stamina, in that order. Intellect has no entry, so
// these positions differ from the numbers raise() takes: stamina is 2 here but 3 there. Panel 11
// tells the player to reach 27 strength, 24 agility and 9 stamina. From a start of 5 each that
// costs 22 + 19 + 4 = 45 of the 50 points and leaves 5 spare. Those figures, and the fifty in
// panels 10 and 11, are written into the text in four languages, so a change to kStartValue or
// kStartPoints doesn't reach them.
constexpr std::array<ui::Text, 3> kShortfall{{
    {"(Не хватило очков силы... Клинок просто отскочил от чешуи.)",
     "(Not enough strength points... The blade just bounced off its scales.)",
     "(Faltaram pontos de força... A lâmina simplesmente ricocheteou nas escamas.)",
     "(Me faltaron puntos de fuerza... La hoja rebotó en sus escamas.)"},
    {"(Не хватило очков ловкости... Я не успел уйти от броска.)",
     "(Not enough agility points... I was too slow to get out of its way.)",
     "(Faltaram pontos de destreza... Fui lento demais para sair do caminho.)",
     "(Me faltaron puntos de agilidad... Fui demasiado lento para apartarme.)"},
    {"(Не хватило очков выносливости... Я выдержал лишь один удар.)",
     "(Not enough stamina points... One blow was all I could take.)",
     "(Faltaram pontos de resistência... Só aguentei um golpe.)",
     "(Me faltaron puntos de resistencia... Solo pude aguantar un golpe.)"},
}};

// The boss falls.
constexpr Line kStory13[] = {
    {H,
     {"(Клинок вошёл ему прямо за голову. Квессат повержен.)",
      "(The blade went in just behind its head. Quessath is down.)",
      "(A lâmina entrou logo atrás da cabeça. Quessath caiu.)",
      "(La hoja entró justo detrás de su cabeza. Quessath ha caído.)"}},
    {H,
     {"(Всё кончено. Я правда это сделал. Я, в одиночку.)", "(It's over. I really did it. Me, alone.)",
      "(Acabou. Eu consegui mesmo. Eu, sozinho.)", "(Se acabó. De verdad lo logré. Yo, solo.)"}},
    {H,
     {"(Печать на портале гаснет. А Система хочет что-то сказать.)",
      "(The seal on the portal is fading. And the System has something to say.)",
      "(O selo do portal está sumindo. E o Sistema tem algo a dizer.)",
      "(El sello del portal se desvanece. Y el Sistema tiene algo que decir.)"}},
};

// Outside, at the guarded portal.
constexpr Line kStory14[] = {
    {S,
     {"Стой! Кто идёт? Руки на виду!", "Halt! Who goes there? Show me your hands!",
      "Alto! Quem está aí? Mostre as mãos!", "¡Alto! ¿Quién va? ¡Enséñame las manos!"}},
    {S,
     {"Ты вышел из этого портала? Его оцепили три дня назад.",
      "You came out of that portal? It was sealed off three days ago.",
      "Você saiu daquele portal? Ele foi isolado há três dias.",
      "¿Saliste de ese portal? Lo acordonaron hace tres días."}},
    {S,
     {"Никто из тех, кто туда вошёл, не вернулся. Кто ты такой?",
      "Nobody who went in there has come back. Who are you?", "Ninguém que entrou ali voltou. Quem é você?",
      "Nadie de los que entraron ha vuelto. ¿Quién eres?"}},
    {H,
     {"Варо Тео-Ранн, охотник. Портал закрылся за мной, пришлось искать другой выход.",
      "Varo Teo-Rann, hunter. The portal shut behind me, so I had to find another way out.",
      "Varo Teo-Rann, caçador. O portal se fechou atrás de mim, então tive que achar outra saída.",
      "Varo Teo-Rann, cazador. El portal se cerró detrás de mí, así que tuve que buscar otra salida."}},
    {H,
     {"Босс мёртв. Скоро подземелье закроется само.",
      "The boss is dead. The dungeon should close on its own soon.",
      "O chefe está morto. A masmorra deve se fechar sozinha em breve.",
      "El jefe está muerto. La mazmorra debería cerrarse sola pronto."}},
    {S,
     {"Ты убил босса? Один? Не смеши меня.", "You killed the boss? On your own? Don't make me laugh.",
      "Você matou o chefe? Sozinho? Não me faça rir.", "¿Mataste al jefe? ¿Tú solo? No me hagas reír."}},
    {H,
     {"(Верь во что хочешь. С меня на сегодня хватит.)",
      "(Believe what you like. I've had enough for one day.)",
      "(Acredite no que quiser. Para mim já chega por hoje.)",
      "(Cree lo que quieras. Ya he tenido bastante por hoy.)"}},
    {S,
     {"Стой, не ходи на площадь! Из другого разлома что-то вылезло...",
      "Wait, don't go to the square! Something came out of the other rift...",
      "Espere, não vá para a praça! Algo saiu da outra fenda...",
      "¡Espera, no vayas a la plaza! Algo salió de la otra grieta..."}},
    {H,
     {"(Что это за грохот? Земля дрожит.)", "(What's that noise? The ground is shaking.)",
      "(Que barulho é esse? O chão está tremendo.)", "(¿Qué es ese ruido? El suelo está temblando.)"}},
};

// The stone golem on the square.
constexpr Line kStory15[] = {
    {H,
     {"(Голем. Ходячая гора камня посреди площади.)",
      "(A golem. A walking heap of stone in the middle of the square.)",
      "(Um golem. Um monte de pedra andando no meio da praça.)",
      "(Un gólem. Una mole de piedra andante en medio de la plaza.)"}},
    {H,
     {"(Оружие солдат его почти не царапает.)", "(The soldiers' weapons barely scratch it.)",
      "(As armas dos soldados mal o arranham.)", "(Las armas de los soldados apenas lo arañan.)"}},
    {H,
     {"(Из домов за ним всё ещё выбегают люди.)", "(People are still running out of the houses behind it.)",
      "(Ainda há pessoas fugindo das casas atrás dele.)",
      "(Todavía hay gente huyendo de las casas detrás de él.)"}},
    {H,
     {"(Кто-то должен задержать его до прихода помощи. Похоже, это я.)",
      "(Someone has to hold it until help comes. Looks like that's me.)",
      "(Alguém precisa segurá-lo até a ajuda chegar. Parece que sou eu.)",
      "(Alguien tiene que contenerlo hasta que llegue ayuda. Parece que soy yo.)"}},
};

// The word golem doesn't occur here, nor in panels 17, 18 and 20; they rely on panel 15 having
// named it. Its noun is masculine in Russian, Portuguese and Spanish alike, so the pronouns agree
// across the three, unlike those for the serpent. The comparison with scales looks back to the
// boss that fell in panel 13. The last three entries give the player the idea behind the coming
// tap fight: one spot, quick strikes, no pause. They should keep matching how that fight is
// played.
constexpr Line kStory16[] = {
    {H,
     {"(Меч просто отскакивает. Камень твёрже чешуи.)",
      "(My sword just bounces off. Stone is harder than scales.)",
      "(Minha espada só ricocheteia. Pedra é mais dura que escamas.)",
      "(Mi espada solo rebota. La piedra es más dura que las escamas.)"}},
    {H,
     {"(Но на его груди трещины, и изнутри они светятся.)",
      "(But there are cracks in its chest, glowing from within.)",
      "(Mas há rachaduras no peito dele, brilhando por dentro.)",
      "(Pero tiene grietas en el pecho que brillan por dentro.)"}},
    {H,
     {"(Должно быть, там его ядро. Если бить в одно место снова и снова...)",
      "(That must be its core. If I strike the same spot again and again...)",
      "(Deve ser o núcleo dele. Se eu golpear o mesmo ponto sem parar...)",
      "(Debe de ser su núcleo. Si golpeo el mismo punto una y otra vez...)"}},
    {H,
     {"(Он медленный. Между его замахами есть время.)", "(It's slow. There's time between its swings.)",
      "(Ele é lento. Há tempo entre um golpe e outro.)", "(Es lento. Hay tiempo entre sus golpes.)"}},
    {H,
     {"(Быстрые удары, один за другим. Не останавливаться.)",
      "(Quick strikes, one after another. Don't stop.)", "(Golpes rápidos, um atrás do outro. Não pare.)",
      "(Golpes rápidos, uno tras otro. No te detengas.)"}},
};

// The fight has to stay undecided here. The core is almost bare in the last entry but not broken,
// because the result comes only later, when Handler_event7 asks the clicker. On a loss panel 20
// says that the fist came down before the core could be broken, which would contradict any line
// here that already broke it. The core is called by the same noun in panels 16, 17 and 20 in each
// language, so a new word for it has to be changed in all three.
constexpr Line kStory17[] = {
    {H,
     {"(Он меня заметил. Земля трескается под его кулаком.)",
      "(It has noticed me. The ground cracks under its fist.)",
      "(Ele me notou. O chão racha sob o seu punho.)", "(Me ha visto. El suelo se agrieta bajo su puño.)"}},
    {H,
     {"(Чуть не попал! Будь я на шаг медленнее, меня бы расплющило.)",
      "(Close! One step slower and I'd have been flattened.)",
      "(Foi por pouco! Um passo mais lento e eu teria sido esmagado.)",
      "(¡Por poco! Un paso más lento y me habría aplastado.)"}},
    {H,
     {"(Трещины становятся шире. Получается.)", "(The cracks are getting wider. It's working.)",
      "(As rachaduras estão aumentando. Está funcionando.)",
      "(Las grietas se hacen más anchas. Está funcionando.)"}},
    {H,
     {"(Руки горят. Ещё немного.)", "(My arms are burning. Just a little longer.)",
      "(Meus braços estão queimando. Só mais um pouco.)", "(Me arden los brazos. Solo un poco más.)"}},
    {H,
     {"(Свет внутри него мерцает. Ядро почти открыто.)",
      "(The light inside it is flickering. The core is almost bare.)",
      "(A luz dentro dele está piscando. O núcleo está quase exposto.)",
      "(La luz de su interior parpadea. El núcleo está casi al descubierto.)"}},
};

// Ahead of the tap fight.
constexpr Line kStory18[] = {
    {H,
     {"(Он заносит оба кулака. Один такой удар, и мне конец.)",
      "(It's raising both fists. One blow like that and I'm finished.)",
      "(Ele está erguendo os dois punhos. Um golpe desses e eu estou acabado.)",
      "(Está alzando ambos puños. Un golpe así y estoy acabado.)"}},
    {H,
     {"(Всё, что у меня есть, в одну точку. Быстрее, чем он успеет ударить.)",
      "(Everything I have, into one spot. Faster than it can swing.)",
      "(Tudo o que eu tenho, em um só ponto. Mais rápido do que ele consegue golpear.)",
      "(Todo lo que tengo, en un solo punto. Más rápido de lo que él puede golpear.)"}},
    {H,
     {"(Халвик, одолжи мне свою силу ещё раз.)", "(Halvik, lend me your strength one more time.)",
      "(Halvik, me empreste sua força mais uma vez.)", "(Halvik, préstame tu fuerza una vez más.)"}},
    {H, {"Сейчас!", "Now!", "Agora!", "¡Ahora!"}},
};

// After the golem falls.
constexpr Line kStory19[] = {
    {D,
     {"Эй, ты! Это ты свалил того голема?", "Hey, you! Are you the one who brought that golem down?",
      "Ei, você! Foi você quem derrubou aquele golem?", "¡Oye, tú! ¿Fuiste tú quien derribó a ese gólem?"}},
    {D,
     {"Нас вызвали, и мы примчались, но, похоже, опоздали.",
      "We got the call and rushed over, but it looks like we're late.",
      "Recebemos o chamado e viemos correndo, mas parece que chegamos tarde.",
      "Recibimos el aviso y vinimos corriendo, pero parece que llegamos tarde."}},
    {D,
     {"Охотник-одиночка с чужим мечом... Я тебя в гильдии не видел.",
      "A lone hunter with someone else's sword... I've never seen you at the guild.",
      "Um caçador solitário com a espada de outro... Nunca te vi na guilda.",
      "Un cazador solitario con la espada de otro... Nunca te he visto en el gremio."}},
    {D,
     {"Приходи завтра в гильдию. Там захотят услышать эту историю.",
      "Come to the guild tomorrow. Someone there will want to hear this story.",
      "Venha à guilda amanhã. Alguém lá vai querer ouvir essa história.",
      "Ven mañana al gremio. Alguien allí querrá oír esta historia."}},
};

// The lost tap fight.
constexpr Line kStory20[] = {
    {H,
     {"(Слишком медленно... Его кулак обрушился раньше, чем я разбил ядро.)",
      "(Too slow... Its fist came down before I could break the core.)",
      "(Lento demais... O punho dele desceu antes que eu quebrasse o núcleo.)",
      "(Demasiado lento... Su puño cayó antes de que rompiera el núcleo.)"}},
};

// Reads on from panel 19, where the hunter invites the hero to the guild, and not from panel 20,
// which tells of the lost fight. Panel numbers are therefore not the playing order: Handler_event7
// goes straight to 20 on a loss and to page 36 on a win. The promise to bring back Halvik's sword
// agrees with the way out of the chapter, where the inventory takes the sword back, so the two
// should change together. Both entries are thoughts, even the one that addresses Halvik.
constexpr Line kStory21[] = {
    {H,
     {"(Гильдия... Халвик, я верну тебе меч и расскажу, как всё было.)",
      "(The guild... Halvik, I'll bring your sword back and tell you how it went.)",
      "(A guilda... Halvik, vou devolver sua espada e contar como tudo aconteceu.)",
      "(El gremio... Halvik, te devolveré tu espada y te contaré cómo fue todo.)"}},
    {H,
     {"(Но сначала домой. Мила, наверное, места себе не находит.)",
      "(But first, home. Mila must be worried sick.)",
      "(Mas primeiro, casa. A Mila deve estar morrendo de preocupação.)",
      "(Pero primero, a casa. Mila debe de estar muerta de preocupación.)"}},
};

// The position in this list is the panel number. Panel 12 has no fixed lines, and its empty span
// holds the place: without it kStory13 would move to 12 and every later panel would answer to a
// number one too low. Each span takes its length from its array, so lines can be added to a panel
// without touching a count. There are 22 entries, for panels 0 to 21. More entries than
// kStoryPanels don't compile, but if that constant grows without a new entry here, the extra
// panels are silently empty. A new panel therefore needs both.
constexpr std::span<const Line> kPanels[kStoryPanels] = {
    kStory0,  kStory1,  kStory2,  kStory3,  kStory4,  kStory5,  kStory6,  kStory7,
    kStory8,  kStory9,  kStory10, kStory11, {},       kStory13, kStory14, kStory15,
    kStory16, kStory17, kStory18, kStory19, kStory20, kStory21,
};

}  // namespace

// Gives the lines of one panel as a view into the tables, with no text copied. An empty result has
// two meanings that the caller can't tell apart: the number is out of range, or the panel has no
// fixed lines, as with 12. So story_lines(0) has two entries and story_lines(5) six, while
// story_lines(12) and story_lines(-1) both have none. Callers must check for an empty span before
// they take a first line, because indexing into one is undefined.
std::span<const Line> story_lines(int panel) {
  // Both ends need the test because the number is signed and the array access below checks nothing
  // itself. A panel of -1 would read in front of the table, and one equal to kStoryPanels would
  // read just past its end.
  if (panel < 0 || panel >= kStoryPanels) return {};
  // Only a pointer and a length are returned. The lines they point to are namespace-scope
  // constants, so a caller may keep the span as long as it likes.
  return kPanels[panel];
}

// Returned by reference to the one constant table, so nothing is copied and the count of three
// stays part of the type. The function doesn't choose a line; the caller brings the index, counted
// in the table's own order of strength, agility, stamina.
const std::array<ui::Text, 3>& shortfall_lines() { return kShortfall; }
// Hands out the whole table and does no lookup, so matching a line's key to a row is left to the
// caller. The length comes from the array, which means that a row added to kSpeakers shows up here
// by itself.
std::span<const Speaker> speakers() { return kSpeakers; }

}  // namespace wq::story::chapter1
